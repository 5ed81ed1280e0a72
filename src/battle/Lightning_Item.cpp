/*
 * Strikes an aim point after a short countdown. Inite_item stores the point and the aimed side's
 * tag and counts the launch; Fly_Action runs the countdown, and Strike hurts at most one
 * combatant. Each outcome is reported through Ended, which counts only the first report.
 */
#include "battle/Lightning_Item.h"

#include <vector>

#include "audio/Audio_Manager.h"
#include "battle/Character_Control.h"
#include "platform/physics_layers.h"
#include "platform/physics_world.h"

void Lightning_Item::Inite_item(Character_Control* target, platform::Vec3 pos, float attack_value) {
    Vxf_Item::Inite_item(target, pos, attack_value);
    target_pos = pos;
    // The tag is copied, so the strike can still pick the right side if the aimed combatant is
    // gone by then.
    target_name = target ? target->object().tag : std::string{};
    strike_in_ = strike_delay;
    Launched();
    Audio_Manager::Play(Audio_Type::角色, "角色_雷电");
}

void Lightning_Item::Fly_Action() {
    if (Has_Ended()) return;
    strike_in_ -= time().delta_time;
    if (strike_in_ <= 0) Strike();
}

void Lightning_Item::Strike() {
    static const platform::Layer_Mask characters = platform::layer_mask({"Character"});
    static std::vector<platform::Game_Object*> hits;
    scene().physics().overlap_circle(target_pos.xy(), strike_radius, characters, hits);
    for (platform::Game_Object* hit : hits) {
        if (hit->tag != target_name) continue;
        auto* struck = hit->get<Character_Control>();
        if (!struck || struck->is_dead) continue;
        Target = struck->handle_as<Character_Control>();
        // Read before the hurt: the blow may kill the target or decide the battle, and Hittable
        // would then deny a strike that did land.
        const bool hits = Hittable(struck);
        float hurt = 0;
        struck->On_Hurt(ower_attack, hurt, Damage_Type::lightning);
        Ended(hits);
        return;
    }
    Ended(false);
}

// After a strike this Ended call changes nothing, so the strike's own result stands.
void Lightning_Item::Complite_fly() {
    // Gone before its moment (the field was cleared): it struck nobody.
    Ended(false);
    Vxf_Item::Complite_fly();
}

void Lightning_Item::Expire() { Complite_fly(); }
