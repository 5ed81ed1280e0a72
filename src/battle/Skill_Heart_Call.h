#pragma once
// Mind piercing: no cooldown of its own. When its owner's attack starts it pins the
// target (the opponent with the highest attack) and drains it as a Shoot hit for as
// long as the pin lasts, the owner channelling the whole time.
#include <string>

#include "battle/Skill_Base.h"
#include "platform/math.h"

class Skill_Heart_Call : public Skill_Base {
public:
    float ower_attack = 0;
    float skill_range = 5;
    float lock_time = 0;

    void Inite_Skill() override;
    void update() override;
    void Cancle_Skill() override;

    // At the skill clip's moment: the channel's clip plays on.
    void Heart_Call();
    void lock_Move();
    Character_Control* Find_Attack_Target(const std::string& enemy_tag, platform::Vec3 pos);

protected:
    // The channel answers the skill event through Heart_Call only.
    bool Acts_On_Event() const override { return false; }

private:
    void End_Channel();
    bool Channelling() const;
    platform::Handle<Character_Control> pinned_;
};
