#pragma once
// An enemy on the battle field: its kind's look, genes drawn from its kind's pools,
// and the default stats record (a kind changes only genes, look and rewards).
#include "battle/Character_Control.h"
#include "core/Enemy_Type.h"

class Enemy_Modle;

class Enemy_Character_Control : public Character_Control {
public:
    Enemy_Modle* modle = nullptr;
    Enemy_Type Type = Enemy_Type::人形;

    void Inite_Enemy_Character(const std::vector<Gene_Data>& genes, Enemy_Type type) override;
    void Change_attack_anim() override { attack_anim = "Attack"; }
    void Flash_Color(platform::Color color) override;
    void Dead_Trigger() override;
    // The death clip's end: the body goes to the field's loot, the enemy off the list.
    void complite_dead();
};
