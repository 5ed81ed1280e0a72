#pragma once
// The meteor lodged in its bay, in the stages of its breaking up, and the hole it
// leaves when the cats fail: the meteor room has no other picture.
#include "platform/render/sprite_registry.h"

namespace art {

// 2.6 by 2.2 units, standing on the bay's floor.
inline constexpr int stone_width = 260;
inline constexpr int stone_height = 220;

enum class Stone_Picture { whole, half, small, hole };

platform::Bitmap paint_stone(Stone_Picture picture);
// Registered as "stone/<picture>".
platform::Sprite_Id stone_sprite(platform::Sprite_Registry& sprites, Stone_Picture picture);

}  // namespace art
