/*
 * Picks the mask for a sprite: the assigned one if its handle resolves, otherwise the nearest one
 * up the parent chain.
 */
#include "platform/render/sprite_renderer.h"

namespace platform {

const Sprite_Mask* Sprite_Renderer::find_mask() const {
    if (const Sprite_Mask* explicit_mask = mask.get()) return explicit_mask->is_active() ? explicit_mask : nullptr;
    // An inactive nearest mask ends the search with nullptr; masks further up are not tried.
    for (const Game_Object* o = &object(); o; o = o->parent())
        if (const auto* m = o->get<Sprite_Mask>()) return m->is_active() ? m : nullptr;
    return nullptr;
}

}  // namespace platform
