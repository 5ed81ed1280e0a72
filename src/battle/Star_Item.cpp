/*
 * Drops a star from above its target and steers it in frame by frame. Inite_item places the star
 * and sets its first heading; Fly_Action then refreshes the aim through Follow_Target, and either
 * lands or turns a little and moves on. Running out of time counts as a miss.
 */
#include "battle/Star_Item.h"

#include <algorithm>
#include <numbers>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "platform/random.h"

using platform::Vec3;

void Star_Item::Inite_item(Character_Control* target, Vec3 pos, float attack_value) {
    if (!target) {
        Complite_fly();
        return;
    }
    Shoot_item::Inite_item(target, pos, attack_value);
    enemy_tag = target->object().tag;
    target_pos = target->object().position();
    fly_angle = static_cast<float>(platform::random().range(angle_low, angle_high + 1));
    // Up, turned counter-clockwise: the star comes down from the upper right of its target.
    const float radians = fly_angle * std::numbers::pi_v<float> / 180;
    // At an angle of 30 degrees and a Height of 10 the offset is about (-5, 8.66), so the star
    // always starts 10 units from its target.
    object().set_position(target_pos + Vec3{-std::sin(radians), std::cos(radians), 0} * Height);
    direct = Unit_Toward(object().position(), target_pos);
}

void Star_Item::Follow_Target() {
    if (on_back) return;
    const Character_Control* target = Target.get();
    if (!target || !target->Is_Targetable()) {
        const auto* director = Battale_Manager::Instance();
        Character_Control* next = director ? director->Get_Near_Target(enemy_tag, object().position()) : nullptr;
        Target = next ? next->handle_as<Character_Control>() : platform::Handle<Character_Control>{};
        target = next;
    }
    // With nobody left to aim at, the star keeps the last known point and lands there without
    // hurting anyone; once set, on_back ends the search for good.
    if (target) target_pos = target->object().position();
    else on_back = true;
}

void Star_Item::Fly_Action() {
    const float dt = time().delta_time;
    exist_time -= dt;
    if (exist_time <= 0) {
        Finish(false);
        return;
    }
    Follow_Target();
    const Vec3 here = object().position();
    // Lands once this frame's step would reach the target, however long the frame.
    if (platform::flat_distance(here, target_pos) <= std::max(land_radius, speed * dt)) {
        Character_Control* target = on_back ? nullptr : Target.get();
        // Asked before On_Hurt, so that the result reflects the target's state before the blow
        // changes it.
        const bool hits = Hittable(target);
        float hurt = 0;
        if (target) target->On_Hurt(ower_attack, hurt, Damage_Type::Shoot);
        Finish(hits);
        return;
    }
    // A quarter of the difference is added each frame: a heading of (1, 0) with (0, 1) wanted
    // becomes (0.75, 0.25). The blend is shorter than a unit vector, so the star slows in a sharp
    // turn.
    offset_dirct = (Unit_Toward(here, target_pos) - direct) * turn_share;
    direct = direct + offset_dirct;
    Move_To(here + direct * (speed * dt));
}
