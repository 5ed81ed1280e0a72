#pragma once
// The lightning strike at an aim point: a tenth of a second after it appears, the
// first living combatant of the aimed side within half a unit of the point is hit,
// whether or not it is the one aimed at.
#include <string>

#include "battle/Shoot_item.h"
#include "battle/Vxf_Item.h"

class Lightning_Item : public Vxf_Item, public Projectile_Life {
public:
    platform::Vec3 target_pos;
    std::string target_name;

    static constexpr float strike_delay = 0.1f;
    static constexpr float strike_radius = 0.5f;

    Lightning_Item() : Projectile_Life(Projectile_Kind::Lightning_Item) {}

    void Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value) override;
    void Fly_Action() override;
    void Complite_fly() override;
    void Expire() override;

private:
    void Strike();
    float strike_in_ = strike_delay;
};
