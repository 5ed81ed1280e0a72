#pragma once
// Meteor king: a cooldown skill whose moment calls 3 to 8 homing stars, star i on
// member i (mod count) of the opponent list, the dying included.
#include "battle/Skill_Base.h"

class Skill_Star_King : public Skill_Base {
public:
    static constexpr int stars_low = 3, stars_high = 8;

    bool Skill_Trigger() override;
    void Skill_Action() override;
};
