#pragma once
// A procedural sprite on its object: tint, flips, draw order, the two material
// parameters the game animates, and whether a mask clips it.
#include "platform/handle.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_mask.h"
#include "platform/sprite.h"

namespace platform {

enum class Mask_Interaction { none, visible_inside_mask, visible_outside_mask };

class Sprite_Renderer : public Renderer {
public:
    Sprite_Renderer() : Renderer(Kind::sprite) {}
    explicit Sprite_Renderer(Sprite_Id s) : Renderer(Kind::sprite), sprite(s) {}

    Sprite_Id sprite = no_sprite;
    Color color;
    bool flip_x = false, flip_y = false;

    // "_InnerOutlineThickness": 0 draws no outline, 1 the full outline along the
    // inside of the sprite's edge.
    float inner_outline_thickness = 0;
    Color outline_color{1.0f, 0.86f, 0.35f, 1.0f};
    // "_MainTex" offset in texture units; the picture wraps around.
    Vec2 main_tex_offset;

    Mask_Interaction mask_interaction = Mask_Interaction::none;
    // The mask that clips this sprite; when unset, the first one on the object or its parents.
    Handle<Sprite_Mask> mask;
    const Sprite_Mask* find_mask() const;
};

}  // namespace platform
