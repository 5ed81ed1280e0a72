#pragma once
// The inner outline of a picture: a band along the inside of its edge, white with
// the band's coverage as alpha, for the backend to tint and lay over the sprite.
#include "platform/render/image.h"

namespace platform {

Image inner_outline(const Image& source, int width_px);

}  // namespace platform
