/*
 * Flies a piercing shot in a straight line and hurts the opponents it passes over. Inite_item
 * fixes the heading from where the object stands, so it must already be at its launch point.
 * Fly_Action then ages the shot, runs down the clocks of those recently hurt, moves, and hurts
 * whoever is in reach and has no clock running.
 */
#include "battle/Slow_Item.h"

#include <algorithm>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "platform/physics_layers.h"
#include "platform/physics_world.h"

using platform::Vec3;

void Slow_Item::Inite_item(Character_Control* target, Vec3 pos, float attack_value) {
    Shoot_item::Inite_item(target, pos, attack_value);
    const Vec3 here = object().position();
    if (target) {
        enemy_tag = target->object().tag;
        direct = Unit_Toward(here, target->object().position());
    } else {
        direct = Unit_Toward(here, pos);
    }
    // Room for a crowd up front: the clocks never allocate in flight.
    Contain_list.reserve(expected_crossed);
}

bool Slow_Item::Has_Clock(const Character_Control& c) const {
    return std::any_of(Contain_list.begin(), Contain_list.end(),
                       [&c](const Character_clock& clock) { return clock.character.get() == &c; });
}

void Slow_Item::Fly_Action() {
    const float dt = time().delta_time;
    exist_time -= dt;
    if (exist_time <= 0) {
        // A hit does not end the flight, so whether anyone was hurt is told to Finish only when
        // the time runs out.
        Finish(hit_any_);
        return;
    }
    Spin(spin_speed);
    for (Character_clock& clock : Contain_list) clock.time -= dt;
    // Run-out clocks go before the hit test, so an opponent still in reach can be hurt again in
    // this same frame. At speed 3 the wave has moved 1.5 units in the half second between.
    std::erase_if(Contain_list, [](const Character_clock& clock) { return clock.time <= 0; });
    Move_To(object().position() + direct * (speed * dt));
    const auto* director = Battale_Manager::Instance();
    if (!director || !director->Battel_complite) Hurt_Crossed();
}

void Slow_Item::Hurt_Crossed() {
    static const platform::Layer_Mask characters = platform::layer_mask({"Character"});
    static std::vector<platform::Game_Object*> hits;
    scene().physics().overlap_circle(object().position().xy(), attack_range, characters, hits);
    for (platform::Game_Object* hit : hits) {
        if (hit->tag != enemy_tag) continue;
        auto* other = hit->get<Character_Control>();
        // A body on the floor is no longer an opponent.
        if (!other || other->is_dead || Has_Clock(*other)) continue;
        Contain_list.emplace_back(other->handle_as<Character_Control>(), attack_Cd);
        float hurt = 0;
        other->On_Hurt(ower_attack, hurt, Damage_Type::Shoot);
        hit_any_ = true;
    }
}
