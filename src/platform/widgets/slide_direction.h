#pragma once
// Which way a slider or scroll bar grows, and the fraction a pointer point
// stands for along it (clamped to 0..1).
#include "platform/widgets/rect_transform.h"

namespace platform {

enum class Slide_Direction { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

float fraction_along(Slide_Direction direction, Vec2 point, const Rect& rect);

}  // namespace platform
