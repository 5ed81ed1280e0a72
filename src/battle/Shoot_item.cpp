/*
 * Carries the shared life of a projectile: launch, flight, one counted end, then removal. update
 * calls Fly_Action only between Inite_item and the end. Finish joins the count and the removal,
 * and Ended makes sure that both happen once.
 */
#include "battle/Shoot_item.h"

#include "battle/Battale_Manager.h"
#include "battle/Battle_Tally.h"
#include "battle/Character_Control.h"

platform::Vec3 Unit_Toward(platform::Vec3 from, platform::Vec3 to) {
    const platform::Vec3 d = to - from;
    const float length = d.length();
    // From (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8). Below the threshold a
    // division would blow up, so zero is returned.
    return length < 0.00001f ? platform::Vec3{} : d * (1.0f / length);
}

void Projectile_Life::Launched() {
    if (launched_) return;
    launched_ = true;
    Tally_Launch(kind_);
}

// Without a director the outcome counts as open, so only null and death rule a target out.
bool Projectile_Life::Hittable(const Character_Control* c) {
    const auto* director = Battale_Manager::Instance();
    return c && !c->is_dead && !(director && director->Battel_complite);
}

// The first call decides the result. A projectile that was never launched still ends, but is not
// tallied.
bool Projectile_Life::Ended(bool landed) {
    if (ended_) return false;
    ended_ = true;
    if (launched_) Tally_Projectile_End(kind_, landed);
    return true;
}

void Shoot_item::Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value) {
    (void)pos;
    Target = target ? target->handle_as<Character_Control>() : platform::Handle<Character_Control>{};
    ower_attack = attack_value;
    Is_inite = true;
    Launched();
}

void Shoot_item::Complite_fly() { scene().destroy(object()); }

void Shoot_item::update() {
    if (Is_inite && !Has_Ended()) Fly_Action();
}

void Shoot_item::Finish(bool landed) {
    if (Ended(landed)) Complite_fly();
}

void Shoot_item::Expire() { Finish(false); }

void Shoot_item::Spin(float degrees_per_second) {
    if (modle) modle->local_rotation += degrees_per_second * time().delta_time;
}

void Shoot_item::Move_To(platform::Vec3 world) {
    const platform::Game_Object* parent = object().parent();
    // The scene tree stores local positions, so the world point is converted when there is a
    // parent.
    object().local_position = parent ? parent->world_to_local(world) : world;
}
