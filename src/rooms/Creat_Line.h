#pragma once
// One production line's row of the workshop window. The line's room keeps its
// recipe, the inputs delivered, its progress, its worker and its order; the row's
// buttons change them there, and its widgets, when built, only show them.
#include <array>
#include <string>

#include "core/Formula_Data.h"
#include "core/Material_Data.h"
#include "rooms/Function_Room.h"

namespace platform {
class Game_Object;
class Image;
class Label;
}  // namespace platform

class Function_panel;

// The widgets of a row; none in a bare colony.
struct Creat_Line_View {
    platform::Label* product = nullptr;
    platform::Label* count = nullptr;
    platform::Image* slider = nullptr;
    platform::Label* state = nullptr;
    platform::Game_Object* locked = nullptr;
};

class Creat_Line {
public:
    static constexpr int max_count = Function_Room::max_count;
    static constexpr int endless = Function_Room::endless;

    int Slot_number = 0;
    platform::Label* Cur_work_slot = nullptr;  // the worker display
    Function_panel* Owner = nullptr;
    Function_Room* room = nullptr;  // the line's room, which keeps the line
    Creat_Line_View view;
    std::array<platform::Label*, 2> fill_views{};  // the row's two input displays

    // The player picked a recipe: one unit ordered, the line's room re-armed.
    void Complite_selecton(const Formula_Data& recipe);
    void Clear_slot();
    void Updata_Creat_Count(int number);
    void Clear_Creat_Count();
    void Set_Creat_Count(int count);
    void Rduce_Creat_Count();
    // Units still to make, or `endless`: the room's order.
    int Cur_creat_Number() const;
    // The line's room is switched on: the workshop's level gives it.
    bool unLock() const;
    // Delivered units of a kind, as the row shows them.
    int Delivered(Material_type kind) const;
    // The row as its room has the line.
    void Show();
};

std::string Recipe_Text(const Formula_Data& recipe);
