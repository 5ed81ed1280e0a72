#pragma once
// A sprite is an id into the engine's image registry. Images are procedural and made
// on first draw, so headless runs that never draw never pay for them.
#include <cstdint>

namespace platform {

using Sprite_Id = int32_t;
inline constexpr Sprite_Id no_sprite = 0;

}  // namespace platform
