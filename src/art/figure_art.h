#pragma once
// One picture composed from the pictures of a figure's parts, laid one over another
// as the renderer would draw them: a crowd of many-part figures is then drawn one
// copy a figure instead of one a part. Each part keeps its place, turn, scale, flips
// and tint; the picture is painted from the parts' pictures when first drawn.
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/render/sprite_registry.h"

namespace art {

struct Figure_Layer {
    platform::Sprite_Id sprite = platform::no_sprite;
    // The part's place on the figure, in world units, and its turn in degrees.
    platform::Vec2 at;
    float rotation = 0;
    platform::Vec2 scale{1, 1};
    platform::Color tint{1, 1, 1, 1};
    bool flip_x = false, flip_y = false;
};

// Back to front; the figure's origin is the picture's pivot. Parts that paint
// nothing are passed over; with none left the picture is empty.
platform::Bitmap compose_figure(platform::Sprite_Registry& sprites, std::span<const Figure_Layer> layers,
                                float pixels_per_unit);

// Registered under a key made of the layers, so that figures that look alike share
// one picture.
platform::Sprite_Id figure_sprite(platform::Sprite_Registry& sprites, std::vector<Figure_Layer> layers,
                                  float pixels_per_unit);

}  // namespace art
