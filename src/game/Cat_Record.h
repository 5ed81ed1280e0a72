#pragma once
// A living cat and its save record, both ways, and the checks a record read from
// the file gets before a cat is made from it.
#include <string>
#include <vector>

#include "core/Cat_Save_Data.h"

class Cat_Control;
struct Cat_Color_Table;

Cat_Save_Data Cat_Record(const Cat_Control& cat, const Cat_Color_Table* looks);
// The values a new cat takes from its record: level, experience, power, life, place, priorities, troop.
void Apply_Cat_Record(Cat_Control& cat, const Cat_Save_Data& record);

// A deck, priority or other value that no cat can have gets its default, with a
// line naming the field ("All_Cat_Data[2].Level: 7 is no deck, read as 1").
void Check_Cat_Record(Cat_Save_Data& record, const std::string& where, std::vector<std::string>& problems);
// The deck of a loose item or cat: 1, 2 or -1 (the staircase).
bool Is_Deck(int deck);

inline constexpr int default_deck = 1;
inline constexpr int default_priority = 3;
inline constexpr int top_priority = 3;
inline constexpr size_t priority_count = 4;
// A restored life sits just under its whole clips, so the cat dies on the clip it would have.
inline constexpr float life_margin = 0.001f;
