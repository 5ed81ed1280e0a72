#pragma once
// The hatchery's pictures: an incubator (a metal stand under a glass dome), the
// water inside the dome, whose texture wraps so it can scroll, the glass's shine
// drawn over the egg, and a plain bar for the battery gauge.
#include "platform/render/sprite_registry.h"

namespace art {

inline constexpr int incubator_width = 80;
inline constexpr int incubator_height = 120;
inline constexpr int incubator_water_width = 56;
inline constexpr int incubator_water_height = 40;
inline constexpr int gauge_width = 100;
inline constexpr int gauge_height = 12;

platform::Bitmap paint_incubator();
platform::Bitmap paint_incubator_water();
platform::Bitmap paint_incubator_glass();
platform::Bitmap paint_gauge_bar();

platform::Sprite_Id incubator_sprite(platform::Sprite_Registry& sprites);
platform::Sprite_Id incubator_water_sprite(platform::Sprite_Registry& sprites);
platform::Sprite_Id incubator_glass_sprite(platform::Sprite_Registry& sprites);
// Its pivot is its left edge, so scaling x fills it from the left.
platform::Sprite_Id gauge_bar_sprite(platform::Sprite_Registry& sprites);

}  // namespace art
