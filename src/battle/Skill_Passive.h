#pragma once
// The always-on gene behaviours: regeneration after a quiet spell, the bone-spike
// aura, and inspire's attack bonus for nearby allies. None takes the owner's skill slot.
#include <string>
#include <vector>

#include "battle/Character_clock.h"
#include "battle/Skill_Base.h"

// Strong clotting: V2 of the maximum health per second, from V1 seconds after the last hit.
class Skill_auto_Recover : public Skill_Base {
public:
    void Start() override;
    void Inite_Skill() override;
    void update() override;
};

// Bone spikes: a Normal hit of V1 to each opponent within reach, once per CD seconds each.
class Skill_Bone_attack : public Skill_Base {
public:
    std::vector<Character_clock> contain_character;
    std::vector<Character_clock> Remove_list;
    std::string enemy_tag;

    static constexpr float reach = 1;
    static constexpr size_t expected_near = 16;

    void Start() override;
    void Inite_Skill() override;
    void update() override;

private:
    bool Has_Clock(const Character_Control& c) const;
};

// Inspire: every CD seconds, each of its side within reach, itself too, gets V1
// attack for CD seconds.
class Skill_Attack_promote : public Skill_Base {
public:
    float Promote_range = 3;

    void Start() override;
    void Inite_Skill() override;
    void update() override;

private:
    void Inspire();
};
