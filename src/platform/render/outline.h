#pragma once
// The inner outline of a picture: a band along the inside of its edge, white with
// the band's coverage as alpha, for the backend to tint and lay over the sprite.
#include "platform/render/bitmap.h"

namespace platform {

Bitmap inner_outline(const Bitmap& source, int width_px);

}  // namespace platform
