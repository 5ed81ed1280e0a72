/*
 * Holds the table of effect looks and lifetimes and turns one row into a live object. Build_Vxf
 * gives the object a particle burst, then one behaviour chosen from the row, then an optional
 * painted picture. The result is neither placed nor started: the spawner does that through
 * Inite_item and set_position.
 */
#include "battle/Vxf_Templates.h"

#include "battle/Lightning_Item.h"
#include "battle/Vxf_Item.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

// Rows are filled by position, so a row that names a picture must first write both well values, as
// zeros when it is no well. A life of 1.0e9 seconds means the effect does not end by age in
// practice and has to be destroyed by someone else.
const std::vector<Vxf_Template>& Vxf_Template_List() {
    // The well pulls hardest near its edge; 3 units and 2.5 s reach the middle of a troop.
    static const std::vector<Vxf_Template> list = {
        {VXF_Type::Fire_attack, 0.8f, 28, 4.0f, 0.18f, -1.0f, {1, 0.55f, 0.1f, 1}, {0.9f, 0.1f, 0, 0}},
        {VXF_Type::Acid_attack, 0.8f, 22, 3.5f, 0.14f, 2.0f, {0.55f, 0.95f, 0.2f, 1}, {0.3f, 0.6f, 0.1f, 0}},
        {VXF_Type::Ice_attack, 0.9f, 30, 2.5f, 0.14f, 0, {0.6f, 0.85f, 1, 1}, {1, 1, 1, 0}},
        {VXF_Type::Jump_attack, 0.7f, 24, 3.0f, 0.2f, 3.0f, {0.75f, 0.6f, 0.45f, 1}, {0.5f, 0.4f, 0.3f, 0}},
        {VXF_Type::Dead_Star, 2.5f, 40, 1.0f, 0.16f, 0, {0.45f, 0.2f, 0.8f, 1}, {0.1f, 0, 0.2f, 0}, 3.0f, 30.0f},
        {VXF_Type::attack_largh, 0.6f, 20, 3.0f, 0.22f, 0, {1, 0.95f, 0.7f, 1}, {1, 1, 1, 0}},
        {VXF_Type::Health, 0.8f, 14, 1.2f, 0.14f, -1.5f, {0.3f, 1, 0.4f, 1}, {0.6f, 1, 0.6f, 0}},
        {VXF_Type::attack_buff, 0.8f, 14, 1.0f, 0.12f, -2.0f, {1, 0.4f, 0.2f, 1}, {1, 0.8f, 0.2f, 0}},
        {VXF_Type::Bonde_attack, 1.0e9f, 10, 0.6f, 0.1f, 0, {0.95f, 0.92f, 0.8f, 1}, {0.9f, 0.9f, 0.9f, 0}},
        // The strike outlives its tenth of a second so the bolt is seen.
        {VXF_Type::Lighting, 0.45f, 18, 3.0f, 0.1f, 0, {0.8f, 0.9f, 1, 1}, {1, 1, 1, 0}, 0, 0,
         art::Projectile_Picture::strike},
        // The pin stays until its owner frees it.
        {VXF_Type::heart_Lock, 1.0e9f, 8, 0.5f, 0.08f, -0.5f, {1, 0.55f, 0.75f, 1}, {1, 0.8f, 0.9f, 0}, 0, 0,
         art::Projectile_Picture::pin, 1.05f},
    };
    return list;
}

Vxf_Item& Build_Vxf(const Vxf_Template& t, platform::Scene& scene, platform::Game_Object* parent) {
    auto& object = scene.create(enum_name(t.type), parent);
    auto& picture = object.add<platform::Particle_Burst>();
    picture.count = t.count;
    picture.speed = t.speed;
    picture.size = t.size;
    picture.gravity = t.gravity;
    // Sparks live as long as a short effect, but a long one must not keep them for its whole life:
    // 0.9 seconds stays 0.9, while 2.5 or 1.0e9 becomes 0.8.
    picture.lifetime = t.life < 2 ? t.life : 0.8f;
    picture.color = t.color;
    picture.end_color = t.end_color;
    picture.sorting_layer = draw_layer::Effect;
    Vxf_Item* item = nullptr;
    // A positive range alone makes a row a gravity well, and it is tested before the type. A row
    // gets exactly one behaviour, so item is set on every path.
    if (t.well_range > 0) {
        auto& well = object.add<Dead_Star_Item>();
        well.Effect_range = t.well_range;
        well.Add_Force = t.well_force;
        // The well's own Inite_item writes Exist_time over Life_time, so both must come from the
        // same row value.
        well.Exist_time = t.life;
        item = &well;
    } else if (t.type == VXF_Type::Lighting) {
        item = &object.add<Lightning_Item>();
    } else {
        item = &object.add<Vxf_Item>();
    }
    if (t.picture) {
        auto& shown = scene.create("picture", &object);
        // The lift is relative to the effect, so the picture keeps its height above it wherever
        // the effect is placed later.
        shown.local_position = {0, t.picture_lift, 0};
        auto& look = shown.add<platform::Sprite_Renderer>(art::projectile_sprite(scene.engine().sprites(), *t.picture));
        look.sorting_layer = draw_layer::Effect;
    }
    item->gene_type = t.type;
    item->modle = &object;
    item->Life_time = t.life;
    return *item;
}
