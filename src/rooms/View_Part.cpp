/*
 * Creates a named child object, positions it and gives it a sprite renderer, which is returned for
 * the caller to finish.
 */
#include "rooms/View_Part.h"

platform::Sprite_Renderer& Add_View_Part(platform::Game_Object& parent, const char* name, platform::Vec3 at,
                                         platform::Sorting_Layer layer, int order) {
    auto& part = parent.scene().create(name, &parent);
    part.set_position(at);
    auto& renderer = part.add<platform::Sprite_Renderer>();
    renderer.sorting_layer = layer;
    renderer.order_in_layer = order;
    return renderer;
}
