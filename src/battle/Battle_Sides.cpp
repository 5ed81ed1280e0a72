/*
 * Picks one of the director's two fighter lists for a combatant. The result points into the
 * director itself, so it is good only as long as the director lives.
 */
#include "battle/Battle_Sides.h"

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"

const std::vector<Character_Control*>* Opponents_Of(const Character_Control& c) {
    const auto* director = Battale_Manager::Instance();
    if (!director) return nullptr;
    // An unset or unknown tag also gets Cat_list, unlike Allies_Of, which answers null.
    return c.Eenemy_Tag == "Enemy" ? &director->Enem_list : &director->Cat_list;
}

const std::vector<Character_Control*>* Allies_Of(const Character_Control& c) {
    const auto* director = Battale_Manager::Instance();
    if (!director) return nullptr;
    if (c.object().tag == "Enemy") return &director->Enem_list;
    if (c.object().tag == "Cat") return &director->Cat_list;
    return nullptr;
}
