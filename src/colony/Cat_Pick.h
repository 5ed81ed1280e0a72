#pragma once
// Which cat a tap on the ship means. A cat stands in front of its room, so a tap
// that finds a cat belongs to the cat, not to the bay behind it. The area is a
// little wider than the picture: a walking cat moves while the finger comes down.
#include "platform/math.h"

class Cat_Control;

// Around a cat's feet, in world units: what a tap on the cat may hit.
inline constexpr float cat_tap_half_width = 0.6f;
inline constexpr float cat_tap_height = 1.2f;

// A living cat whose look is on screen, so a tap can reach it.
bool Cat_Tappable(const Cat_Control& cat);
// The living cat whose look is under a world point: a plagued one before a healthy
// one, then the nearest.
Cat_Control* Cat_Under(platform::Vec2 world);
