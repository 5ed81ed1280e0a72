#pragma once
// The energy wave: a slow piercing shot that flies straight on for five seconds and
// hurts each living opponent it passes, at most once per half second each.
#include <string>
#include <vector>

#include "battle/Character_clock.h"
#include "battle/Shoot_item.h"

class Slow_Item : public Shoot_item {
public:
    float speed = 3;
    platform::Vec3 direct;
    float attack_range = 0.5f;
    float attack_Cd = 0.5f;
    std::string enemy_tag;
    float exist_time = 5;
    std::vector<Character_clock> Contain_list;

    static constexpr float spin_speed = 120;  // degrees a second
    static constexpr size_t expected_crossed = 16;

    Slow_Item() : Shoot_item(Projectile_Kind::Slow_Item) {}

    void Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value) override;
    void Fly_Action() override;

private:
    bool Has_Clock(const Character_Control& c) const;
    void Hurt_Crossed();
    bool hit_any_ = false;
};
