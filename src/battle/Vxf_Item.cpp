/*
 * Runs an effect from Inite_item until its life is over. Until Inite_item has been called, update
 * does nothing; after that each frame runs Fly_Action, adds to the age and destroys the object
 * once the age reaches Life_time. The gravity well replaces Fly_Action with a pull on the fighters
 * around it.
 */
#include "battle/Vxf_Item.h"

#include <vector>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "platform/physics_body.h"
#include "platform/physics_layers.h"
#include "platform/physics_world.h"

using platform::Vec3;

void Vxf_Item::Inite_item(Character_Control* target, Vec3 pos, float attack_value) {
    (void)pos;
    Target = target ? target->handle_as<Character_Control>() : platform::Handle<Character_Control>{};
    ower_attack = attack_value;
    Is_inite = true;
}

void Vxf_Item::Complite_fly() { scene().destroy(object()); }

void Vxf_Item::update() {
    if (!Is_inite || object().is_destroyed()) return;
    Fly_Action();
    age_ += time().delta_time;
    // Fly_Action may have destroyed the object itself, hence the second check.
    if (age_ >= Life_time && !object().is_destroyed()) Complite_fly();
}

void Dead_Star_Item::Inite_item(Character_Control* target, Vec3 pos, float attack_value) {
    Vxf_Item::Inite_item(target, pos, attack_value);
    object().set_position(pos);
    Cur_time = Exist_time;
    Life_time = Exist_time;
}

void Dead_Star_Item::Fly_Action() {
    static const platform::Layer_Mask characters = platform::layer_mask({"Character"});
    static std::vector<platform::Game_Object*> hits;
    const Vec3 centre = object().position();
    scene().physics().overlap_circle(centre.xy(), Effect_range, characters, hits);
    for (platform::Game_Object* hit : hits) {
        auto* fighter = hit->get<Character_Control>();
        // Tags are not compared, so the well pulls fighters of both sides.
        if (!fighter || fighter->is_dead || !fighter->rb) continue;
        const platform::Vec2 to = centre.xy() - hit->position().xy();
        const float length = to.length();
        if (length < dead_zone) continue;
        // Dividing by the length makes the pull equally strong at any distance: with a force of
        // 30, a fighter 2 units below the centre gets (0, 30). The dead zone above also keeps the
        // divisor away from zero.
        fighter->rb->add_force(to * (Add_Force / length));
    }
    Cur_time -= time().delta_time;
}
