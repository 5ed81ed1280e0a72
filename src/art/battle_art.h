#pragma once
// The battle field's backdrop: a dark hangar sky over a metal deck, wider than the
// view so that a shaken camera never shows its edge.
#include "platform/render/sprite_registry.h"

namespace art {

// A soft picture, so a coarse one: 22.4 by 12.8 units at 25 pixels a unit.
inline constexpr int battle_field_width = 560;
inline constexpr int battle_field_height = 320;
inline constexpr float battle_field_pixels_per_unit = 25;
// The deck's top edge, in units from the picture's bottom.
inline constexpr float battle_deck_top = 6.2f;

platform::Bitmap paint_battle_field();
// "battle/field".
platform::Sprite_Id battle_field_sprite(platform::Sprite_Registry& sprites);

}  // namespace art
