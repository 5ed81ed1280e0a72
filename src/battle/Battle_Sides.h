#pragma once
// The director's list a combatant fights against, and the one it fights with.
#include <vector>

class Character_Control;

// Enem_list for a fighter against "Enemy", Cat_list otherwise; none without a director.
const std::vector<Character_Control*>* Opponents_Of(const Character_Control& c);
// Its own side by its object's tag: Enem_list for "Enemy", Cat_list for "Cat".
const std::vector<Character_Control*>* Allies_Of(const Character_Control& c);
