#pragma once
// Biological recovery: the owner becomes a healer; each heal lands at the healing
// clip's skill event, V1 times its attack, never above the ally's maximum.
#include "battle/Skill_Base.h"

class Skill_Health : public Skill_Base {
public:
    void Inite_Skill() override;
    void Skill_Action() override;
    // The heal has no cooldown of its own: the owner's attack cycle paces it.
    void update() override {}

protected:
    bool Acts_On_Event() const override;
};
