#pragma once
// The command panel's radar: the bezel that rounds the square screen (opaque
// corners, a rim, faint rings and a crosshair) and the outline that marks the
// star map's edge when it comes into range.
#include "platform/render/sprite_registry.h"

namespace art {

inline constexpr int radar_pixels = 360;

platform::Bitmap paint_radar_bezel();
platform::Bitmap paint_radar_edge();

// Registered as "radar/bezel" and "radar/edge".
platform::Sprite_Id radar_bezel(platform::Sprite_Registry& sprites);
platform::Sprite_Id radar_edge(platform::Sprite_Registry& sprites);

}  // namespace art
