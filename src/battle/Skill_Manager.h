#pragma once
// Turns each unlocked gene of a combatant into its battle ability: a behaviour on
// the combatant's object, or a changed combat value for the passive genes.
#include "core/Gene_Data.h"
#include "core/SigleManger.h"

class Character_Control;

class Skill_Manager : public SigleManger_Mono<Skill_Manager> {
public:
    void Set_Skill(Gene_Name skill_name, Character_Control& character);
};
