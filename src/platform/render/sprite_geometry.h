#pragma once
// Where a sprite lands in the world, kept apart from any backend so that it can be
// tested: the sprite's quad on its object, the pieces of a wrapped texture offset,
// and a mask's rectangle.
#include <array>

#include "platform/math.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene.h"

namespace platform {

struct World_Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(World_Rect, World_Rect) = default;
};

// Corners in the world: bottom-left, bottom-right, top-right, top-left of the picture.
// A flip mirrors the picture on its own axis, about the pivot.
struct Quad {
    std::array<Vec2, 4> corners;
    // The point at (s, t) of the picture, s rightwards and t upwards, both 0 to 1.
    Vec2 at(float s, float t) const {
        return corners[0] + (corners[1] - corners[0]) * s + (corners[3] - corners[0]) * t;
    }
};

Quad sprite_quad(const Bitmap& image, const Game_Object& object, bool flip_x = false, bool flip_y = false);
World_Rect bounds(const Quad& quad);

// A part of the picture and the texture coordinates it shows: s, t as in Quad::at,
// u, v with v downwards as image rows run.
struct Texture_Piece {
    Vec2 st0, st1;
    Vec2 uv0, uv1;  // at st0 and at st1
};
// A texture offset wraps the picture around: up to four pieces. Returns how many.
int wrapped_pieces(Vec2 offset, std::array<Texture_Piece, 4>& out);

// The mask's rectangle in the world; its sprite's image when it has one.
World_Rect mask_rect(const Sprite_Mask& mask, const Bitmap* image);

}  // namespace platform
