#pragma once
// Clips the sprites that ask for it to a rectangle: the bounds of the mask's sprite,
// or its size when it has none, placed like a sprite on the mask's object. Masks are
// rectangles because the drawing backend has no stencil; shapes that need a finer
// cut (a cat's pattern inside its body) are cut when their pictures are painted.
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace platform {

class Sprite_Mask : public Behaviour {
public:
    Sprite_Id sprite = no_sprite;
    Vec2 size{1, 1};           // world units at scale 1, used without a sprite
    Vec2 pivot{0.5f, 0.5f};    // used without a sprite
};

}  // namespace platform
