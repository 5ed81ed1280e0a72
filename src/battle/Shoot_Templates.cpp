/*
 * Assembles projectile objects in code. A shared helper creates the object, its item component and
 * a child carrying the picture; the three public builders choose the item type, picture and lift,
 * then add what is special to each. Nothing is launched here: the caller gets the item back and
 * still has to set it going.
 */
#include "battle/Shoot_Templates.h"

#include "art/projectile_art.h"
#include "battle/Drop_Item.h"
#include "battle/Slow_Item.h"
#include "battle/Star_Item.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace {

// Lobs and waves leave from a fighter's middle, not its feet.
constexpr float body_lift = 0.3f;

// Item must have a `modle` pointer, which is set here to the picture's child object.
template <class Item>
Item& build(platform::Scene& scene, platform::Game_Object* parent, const char* name, art::Projectile_Picture picture,
            float lift) {
    auto& object = scene.create(name, parent);
    auto& item = object.add<Item>();
    auto& modle = scene.create("modle", &object);
    // The lift is applied to the child, so the object's own position stays at the point it is
    // moved to and only the picture is seen higher.
    modle.local_position = {0, lift, 0};
    modle.add<platform::Sprite_Renderer>(art::projectile_sprite(scene.engine().sprites(), picture)).sorting_layer =
        draw_layer::Effect;
    item.modle = &modle;
    return item;
}

}  // namespace

Drop_Item& Build_Drop_Item(platform::Scene& scene, platform::Game_Object* parent, bool magic) {
    auto& lob = build<Drop_Item>(scene, parent, "Drop_Item",
                                 magic ? art::Projectile_Picture::magic_lob : art::Projectile_Picture::lob, body_lift);
    lob.is_magic = magic;
    return lob;
}

Slow_Item& Build_Slow_Item(platform::Scene& scene, platform::Game_Object* parent) {
    return build<Slow_Item>(scene, parent, "Slow_Item", art::Projectile_Picture::wave, body_lift);
}

Star_Item& Build_Star_Item(platform::Scene& scene, platform::Game_Object* parent) {
    // The star has no lift because its trail sits on the object itself; a raised picture would
    // part from the trail.
    auto& star = build<Star_Item>(scene, parent, "Star_Item", art::Projectile_Picture::star, 0);
    auto& trail = star.object().add<platform::Trail_Renderer>();
    trail.time = 0.35f;
    trail.width = 0.22f;
    trail.color = {1, 0.8f, 0.35f, 0.9f};
    // Alpha runs from 0.9 to 0, so the tail fades out instead of ending in a hard edge.
    trail.end_color = {1, 0.4f, 0.1f, 0};
    trail.sorting_layer = draw_layer::Effect;
    return star;
}
