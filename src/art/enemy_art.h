#pragma once
// The enemies' figures, one per figure number of the enemy table: a body painted in
// pale greys that the battle tints with the enemy's colour, and an outline with the
// face and details drawn over it in ink. Every figure stands on its feet at the
// bottom of the picture and reads apart from the others and from cats by shape.
#include "platform/render/sprite_registry.h"

namespace art {

inline constexpr int enemy_figure_count = 16;
// Two world units square: finer than the field or the lab ever shows them.
inline constexpr int enemy_pixels = 140;

// Empty for a figure number outside 0 to enemy_figure_count - 1.
platform::Bitmap paint_enemy_body(int figure);
platform::Bitmap paint_enemy_outline(int figure);

// Registered under "enemy/<n>/body" and "enemy/<n>/outline"; no_sprite outside the range.
platform::Sprite_Id enemy_body(platform::Sprite_Registry& sprites, int figure);
platform::Sprite_Id enemy_outline(platform::Sprite_Registry& sprites, int figure);
// The outline over the body in one picture, for a crowd: tinted as a whole, its ink
// stays near black. No_sprite outside the range.
platform::Sprite_Id enemy_figure(platform::Sprite_Registry& sprites, int figure);

}  // namespace art
