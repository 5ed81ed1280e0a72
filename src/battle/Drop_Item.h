#pragma once
// The lobbed shot: a curve from the shooter through a point raised above the middle
// to its target, over one second, spinning. It lands on its target wherever it came
// down; a magic lob strikes again 1 to 4 times for 40 %.
#include "battle/Shoot_item.h"

class Drop_Item : public Shoot_item {
public:
    float height = 4;
    platform::Vec3 start, midle, end;
    platform::Vec3 p1, p2, p3;
    float beiser = 0;
    bool is_magic = false;

    static constexpr float spin_speed = 360;  // degrees a second
    static constexpr int magic_low = 1, magic_high = 4;
    static constexpr float magic_share = 0.4f;

    Drop_Item() : Shoot_item(Projectile_Kind::Drop_Item) {}

    void Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value) override;
    void Fly_Action() override;

private:
    void Aim_At(platform::Vec3 point);
    void Refresh_End();
    void Land();
};
