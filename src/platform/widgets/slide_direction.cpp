/*
 * The fraction is the pointer's distance from the edge where the direction starts, over the rect's
 * length on that axis; an axis of no length gives 0. Since y runs down, bottom_to_top measures
 * from bottom().
 */
#include "platform/widgets/slide_direction.h"

#include <algorithm>

namespace platform {

float fraction_along(Slide_Direction direction, Vec2 p, const Rect& r) {
    float f = 0;
    switch (direction) {
        case Slide_Direction::left_to_right: f = r.w > 0 ? (p.x - r.x) / r.w : 0; break;
        case Slide_Direction::right_to_left: f = r.w > 0 ? (r.right() - p.x) / r.w : 0; break;
        case Slide_Direction::bottom_to_top: f = r.h > 0 ? (r.bottom() - p.y) / r.h : 0; break;
        case Slide_Direction::top_to_bottom: f = r.h > 0 ? (p.y - r.y) / r.h : 0; break;
    }
    return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace platform
