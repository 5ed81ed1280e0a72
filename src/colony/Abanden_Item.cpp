/*
 * Gives a dropped item its data, level and picture, reusing a renderer it already has; without a
 * Storage_Manager the sprite stays as it was.
 */
#include "colony/Abanden_Item.h"

#include "colony/Storage_Manager.h"
#include "core/Draw_Layers.h"
#include "platform/render/sprite_renderer.h"

void Abanden_Item::inite_Item(const Material_Data& item, int level) {
    Data = item;
    Cur_level = level;
    if (auto* storage = Storage_Manager::Instance()) sprite = storage->Get_Material_sprite(item);
    auto* renderer = object().get<platform::Sprite_Renderer>();
    if (!renderer) renderer = &object().add<platform::Sprite_Renderer>();
    renderer->sprite = sprite;
    renderer->sorting_layer = draw_layer::Item;
}
