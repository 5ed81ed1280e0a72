#pragma once
// The ranged attacks. They use no cooldown cycle: the owner walks within the skill's
// range and plays "Shoot" as a melee fighter plays its blow, and the clip's attack
// event fires the skill's shot in place of the blow. The skill created last shoots.
#include "battle/Skill_Base.h"
#include "platform/math.h"

class Skill_Ranged : public Skill_Base {
public:
    float skill_range = 5;
    platform::Vec3 target_pos;  // the aim, remembered while "Shoot" runs

    void Inite_Skill() override;
    void update() override;
    virtual void Shoot_action() = 0;

protected:
    // Whether the row's CD paces the owner's shots.
    virtual bool Paced_By_CD() const { return true; }
    virtual bool Remembers_Aim() const { return true; }
    // Ends the clip; false when nothing is to be fired (the owner dead or dragged, or
    // the outcome decided).
    bool Begin_Shot();
    // The owner's target when it is alive; otherwise the owner goes idle.
    Character_Control* Living_Target();
    // An aim beyond the owner's reach sends it idle.
    bool Aim_Beyond_Reach();
    float Shot_Damage() const;
};

// The qilin arm (and the mage's): a lob of V1 times attack; the magic one strikes on.
class Skill_Shoot : public Skill_Ranged {
public:
    bool is_magic = false;

    // The mage's arm throws with the plain arm's numbers.
    void Inite_Skill() override;
    void Shoot_action() override;

protected:
    bool Paced_By_CD() const override { return false; }
};

// Lightning: a strike at the aim point, even beyond reach.
class Skill_Line : public Skill_Ranged {
public:
    void Shoot_action() override;
};

// The energy wave: fired at the remembered point even when the target is gone.
class Skill_Slow_Bullet : public Skill_Ranged {
public:
    void Shoot_action() override;
};

// Meteor call: one star at a random member of the opponent list.
class Skill_Star_Call : public Skill_Ranged {
public:
    Skill_Star_Call() { skill_range = 10; }
    void Shoot_action() override;

protected:
    bool Remembers_Aim() const override { return false; }
};
