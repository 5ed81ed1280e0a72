#pragma once
// The starry sky behind the ship: three layers of nebula cloud and two of stars,
// each a square wide enough to cover the view at any angle, because the backdrop
// turns its layers slowly about the view axis.
#include <cstdint>

#include "platform/render/sprite_registry.h"

namespace art {

// Named after the backdrop's layers.
enum class Backdrop_Layer { Sky_1, Sky_2, Sky_3, start_1, start_2 };

// Side of every layer in world units: more than the diagonal of the widest view.
inline constexpr float backdrop_side = 26;

platform::Bitmap paint_backdrop_layer(Backdrop_Layer layer, uint32_t seed = 1);
// Registered as "backdrop/<layer>".
platform::Sprite_Id backdrop_sprite(platform::Sprite_Registry& sprites, Backdrop_Layer layer);

}  // namespace art
