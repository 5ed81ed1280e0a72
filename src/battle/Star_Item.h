#pragma once
// The homing star: it appears high above its target, curves down onto it, and finds
// the nearest member of that side when its target falls. It lives five seconds, like
// the wave, so a star that keeps missing does not circle for ever.
#include <string>

#include "battle/Shoot_item.h"

class Star_Item : public Shoot_item {
public:
    platform::Vec3 target_pos;
    float speed = 4;
    float Height = 10;  // how far from its target it appears
    float fly_angle = 0;
    platform::Vec3 direct;
    platform::Vec3 offset_dirct;
    std::string enemy_tag;
    bool on_back = false;
    float exist_time = 5;

    static constexpr int angle_low = 10, angle_high = 44;
    static constexpr float land_radius = 0.2f;
    static constexpr float turn_share = 0.25f;  // of the remaining difference, per frame

    Star_Item() : Shoot_item(Projectile_Kind::Star_Item) {}

    void Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value) override;
    void Fly_Action() override;

private:
    void Follow_Target();
};
