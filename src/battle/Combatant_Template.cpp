/*
 * Builds complete fighters, cat or enemy, as children of the field. Each maker creates the body
 * object, adds the control component, hangs a model under it, and passes both to shared helpers
 * that fill in the control's pointers to its body, collider, animator, bar and effects. The
 * control has to exist before those helpers run, since they write into it. Clip events travel from
 * the animator through anim_trigger, and the listeners capture the fighter by reference, so they
 * are valid only as long as it lives.
 */
#include "battle/Combatant_Template.h"

#include <string>
#include <vector>

#include "art/cat_art.h"
#include "battle/Battle_Template.h"
#include "battle/Cat_Figure.h"
#include "battle/Cat_Character_Control.h"
#include "battle/Enemy_Character_Control.h"
#include "battle/Enemy_Modle.h"
#include "core/Draw_Layers.h"
#include "genetics/Cat_Modle.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/physics_body.h"
#include "platform/physics_collider.h"
#include "platform/physics_layers.h"
#include "platform/render/particle_burst.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

using platform::Animation_State;
using platform::Vec3;

namespace {

// Also the distance from the object's origin down to the collider's bottom edge, which places the
// enemy model and the cat's pick box; changing it moves them too.
constexpr float body_radius = 0.3f;
constexpr float hit_moment = 0.3f;  // seconds into an attack clip
constexpr float attack_length = 0.5f;
constexpr float dead_length = 0.8f;
constexpr Vec3 cat_bar_place{-0.42f, 1.2f, 0};
// The figures are painted two units tall; on the field they stand a head above the cats.
constexpr float enemy_scale = 0.7f;
constexpr Vec3 enemy_bar_place{-0.42f, 1.6f, 0};
constexpr platform::Vec2 bar_scale{1.4f, 1.6f};
constexpr platform::Vec2 drag_pick_size{0.8f, 1.1f};

// The event comes 0.3 s into a clip of 0.5 s, leaving 0.2 s of follow-through after the blow.
Animation_State attack_clip(std::string name) {
    return {std::move(name), attack_length, false, {{hit_moment, Animator_trigger::attack_event}}};
}

// The moment is in seconds from the clip's start, not a share of its length; the callers keep it
// inside the clip, as 0.35 of 0.6.
Animation_State skill_clip(std::string name, float length, float moment) {
    return {std::move(name), length, false, {{moment, Animator_trigger::skill_event}}};
}

// The skills' clips: the common one, the breath, the jump (its event at the landing),
// and the ranged attack, whose attack event fires the shot.
void add_skill_clips(std::vector<Animation_State>& clips) {
    clips.push_back(skill_clip("Skill", 0.6f, 0.35f));
    clips.push_back(attack_clip("Shoot"));
    clips.push_back(skill_clip("喷火", 0.8f, 0.4f));
    clips.push_back(skill_clip("裂地", 1.4f, 1.3f));
}

std::vector<Animation_State> cat_clips() {
    // The cat's Dead clip carries no event, unlike the enemy's, so nothing is triggered by its
    // end.
    std::vector<Animation_State> clips{{"idle", 1.2f, true, {}},    {"walk", 0.6f, true, {}}, attack_clip("Attack_1"),
                                       attack_clip("Attack_2"),     attack_clip("Attack_3"),
                                       {"Dead", dead_length, false, {}}, {"Drag", 0.6f, true, {}}};
    add_skill_clips(clips);
    return clips;
}

std::vector<Animation_State> enemy_clips() {
    // The name "Attack" must match what Enemy_Character_Control::Change_attack_anim sets. The
    // death event sits at the clip's very end, 0.8 s, so the enemy is taken off the field only
    // after the whole clip has played.
    std::vector<Animation_State> clips{{"idle", 1.2f, true, {}},   {"walk", 0.7f, true, {}},
                                       {"walk_2", 0.9f, true, {}}, {"walk_3", 0.6f, true, {}},
                                       attack_clip("Attack"),
                                       {"Dead", dead_length, false, {{dead_length, Animator_trigger::dead_event}}}};
    add_skill_clips(clips);
    return clips;
}

// The opponent scan looks in this layer alone; a fighter placed in another one would not be found
// by it.
int character_layer() { return platform::physics_layers().index_of("Character"); }
int pick_layer() { return platform::physics_layers().index_of("Trigger"); }

// Both parts use the same sprite, the dark one behind and the coloured fill in front by its higher
// order. They hang under one root, so switching that off hides the whole bar, as Show_Porter does.
void add_health_bar(Character_Control& fighter, Vec3 place) {
    auto& scene = fighter.scene();
    auto& sprites = scene.engine().sprites();
    auto& root = scene.create("healt_root", &fighter.object());
    root.local_position = place;
    root.local_scale = bar_scale;
    auto& back = root.add<platform::Sprite_Renderer>(art::cat_power_bar_sprite(sprites));
    back.color = {0.1f, 0.09f, 0.19f, 0.85f};
    auto& fill = scene.create("Health_fill", &root).add<platform::Sprite_Renderer>(art::cat_power_bar_sprite(sprites));
    for (auto* r : {&back, &fill}) r->sorting_layer = draw_layer::Effect;
    fill.order_in_layer = 1;
    fighter.healt_root = &root;
    fighter.Health_fill = &fill;
    fighter.max_color = battle_template.max_color;
    fighter.zero_color = battle_template.zero_color;
    fighter.Health_color = fighter.max_color;
    fill.color = fighter.max_color;
}

void add_effects(Character_Control& fighter, float head_height) {
    auto& scene = fighter.scene();
    auto& stun = scene.create("dizzy_vxf", &fighter.object());
    stun.local_position = {0, head_height, 0};
    auto& burst = stun.add<platform::Particle_Burst>();
    burst.count = 10;
    burst.speed = 0.8f;
    burst.lifetime = 0.8f;
    burst.color = {1, 0.92f, 0.3f, 1};
    // The burst neither plays on start nor has an active object, so nothing shows until the stun
    // switches it on.
    burst.play_on_start = false;
    burst.sorting_layer = draw_layer::Effect;
    stun.set_active(false);
    fighter.dizzy_vxf = &burst;
    auto& trail = scene.create("taril", &fighter.object()).add<platform::Trail_Renderer>();
    trail.emitting = false;
    trail.sorting_layer = draw_layer::Effect;
    fighter.taril = &trail;
    // Porter_Logic parents the carried item here with a zero local position, so the item rides at
    // head height.
    fighter.proter_point = &scene.create("proter_point", &fighter.object());
    fighter.proter_point->local_position = {0, head_height, 0};
}

// The shared part of both templates: body, collider, model and clips.
platform::Game_Object& add_body(platform::Game_Object& field, Vec3 local_point, const char* name, const char* tag) {
    auto& object = field.scene().create(name, &field);
    // The tag is what the other side's scan compares with its Eenemy_Tag, so the tags and
    // opponents passed by the two makers must mirror each other: "Cat" seeks "Enemy" and "Enemy"
    // seeks "Cat".
    object.tag = tag;
    object.layer = character_layer();
    object.local_position = local_point;
    return object;
}

void finish(Character_Control& fighter, platform::Game_Object& model, std::vector<Animation_State> clips,
            const char* opponents) {
    auto& object = fighter.object();
    fighter.rb = &object.add<platform::Rigid_Body>(platform::Body_Kind::dynamic_body);
    fighter.colde = &object.add<platform::Circle_Collider>(body_radius);
    fighter.Modle = &model;
    fighter.AN = &model.add<platform::Animator>(std::move(clips));
    // The animator knows nothing of the fighter; this hands each event name on to its trigger,
    // where listeners such as the enemy's Dead_Event pick it up.
    fighter.AN->on_event = [&fighter](const std::string& event) { fighter.anim_trigger.Relay(event); };
    fighter.Eenemy_Tag = opponents;
    // These are starting values copied from the template, so a later change to it does not reach
    // fighters already built. Start_Walk replaces speed_mult for a porter.
    fighter.Check_Enemy_Range = battle_template.Check_Enemy_Range;
    fighter.Attack_Range = battle_template.Attack_Range;
    fighter.speed_mult = battle_template.speed_mult;
}

}  // namespace

Cat_Character_Control& Make_Cat_Combatant(platform::Game_Object& field, Vec3 local_point) {
    auto& object = add_body(field, local_point, "Cat_Character", "Cat");
    auto& cat = object.add<Cat_Character_Control>();
    auto& model = object.scene().create("Modle", &object);
    cat.modle = &model.add<Cat_Modle>();
    cat.figure = &model.add<Cat_Figure>();
    // Read straight after the model is added, so Cat_Modle must have its group by then; update()
    // sorts the cat through it.
    cat.depth_group = cat.modle->group;
    finish(cat, model, cat_clips(), "Enemy");
    add_health_bar(cat, cat_bar_place);
    add_effects(cat, cat_bar_place.y);
    cat.Hurt_Event.add([&cat] { cat.Flash_Color({1, 0, 0, 1}); });
    cat.Recover_Event.add([&cat] { cat.Flash_Color({0, 1, 0, 1}); });
    auto& pick = object.scene().create("Drag_Pick", &object);
    pick.layer = pick_layer();
    // Centres the box at 0.55 - 0.3 = 0.25, which puts its lower edge at -0.3, level with the
    // bottom of the body's collider.
    pick.local_position = {0, drag_pick_size.y / 2 - body_radius, 0};
    auto& shape = pick.add<platform::Box_Collider>(drag_pick_size);
    // As a trigger on its own layer, the box takes the pointer without pushing other fighters or
    // turning up in their scans.
    shape.set_trigger(true);
    shape.set_meets_triggers_only(true);
    pick.add<Cat_Drag_Pick>().cat = &cat;
    return cat;
}

Enemy_Character_Control& Make_Enemy_Combatant(platform::Game_Object& field, Vec3 local_point) {
    auto& object = add_body(field, local_point, "Enemy_Character", "Enemy");
    auto& enemy = object.add<Enemy_Character_Control>();
    auto& model = object.scene().create("Modle", &object);
    // Lowers the model by the radius, so its origin lies at the collider's bottom edge instead of
    // the centre.
    model.local_position = {0, -body_radius, 0};
    // A figure two units tall comes out at 2 * 0.7 = 1.4 units. The bar and effects hang on the
    // fighter's object, not the model, so they are not scaled with it.
    model.local_scale = {enemy_scale, enemy_scale};
    enemy.modle = &model.add<Enemy_Modle>();
    // The model's awake must have made both sprites before this loop, which writes through their
    // pointers.
    for (auto* r : {enemy.modle->Color_sprite, enemy.modle->Draw_Sprite}) r->sorting_layer = draw_layer::Cat;
    enemy.depth_group = &model.add<platform::Sorting_Group>();
    enemy.depth_group->sorting_layer = draw_layer::Cat;
    finish(enemy, model, enemy_clips(), "Cat");
    add_health_bar(enemy, enemy_bar_place);
    add_effects(enemy, enemy_bar_place.y);
    enemy.Hurt_Event.add([&enemy] { enemy.modle->Flash_Red(); });
    enemy.Recover_Event.add([&enemy] { enemy.modle->Flash_Green(); });
    // Closes the enemy's death: the clip's last event leads to the loot body and the removal from
    // the list.
    enemy.anim_trigger.Dead_Event.add([&enemy] { enemy.complite_dead(); });
    return enemy;
}
