/*
 * Placement is worked out by recursion: placement_of climbs until it meets a canvas or an object
 * with no parent, and on the way back inside() lays each object out in its parent's unscaled rect
 * and folds in its local_scale. Layout and scale stay apart until Placement::rect() maps the one
 * through the other.
 */
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/canvas.h"

namespace platform {

Rect Rect::intersect(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rects that don't overlap give a width or height of 0, never a negative one.
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
}

Rect Rect_Transform::layout_in(const Rect& parent) const {
    const float box_x = parent.x + anchor_min.x * parent.w;
    const float box_y = parent.y + anchor_min.y * parent.h;
    const float box_w = (anchor_max.x - anchor_min.x) * parent.w;
    const float box_h = (anchor_max.y - anchor_min.y) * parent.h;
    const float w = box_w + size.x, h = box_h + size.y;
    // The anchors' reference point is the spot of the anchor box under the pivot.
    const float ref_x = box_x + box_w * pivot.x, ref_y = box_y + box_h * pivot.y;
    // In a parent of 200 by 100 at the origin, centred anchors and pivot, size 100 by 100 and
    // offset (10, 0) put the reference point at (100, 50) and the rect at (60, 0).
    return {ref_x + offset.x - pivot.x * w, ref_y + offset.y - pivot.y * h, w, h};
}

Rect Rect_Transform::rect() const { return rect_of(object()); }
Rect Rect_Transform::layout_rect() const { return placement_of(object()).layout; }

Rect Placement::rect() const {
    // A negative scale swaps the two mapped edges, hence the min and abs below.
    const float x0 = layout.x * scale.x + shift.x, x1 = layout.right() * scale.x + shift.x;
    const float y0 = layout.y * scale.y + shift.y, y1 = layout.bottom() * scale.y + shift.y;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Placement Placement::inside(const Game_Object& child) const {
    const auto* rt = child.get<Rect_Transform>();
    Placement p;
    p.layout = rt ? rt->layout_in(layout) : layout;
    const Vec2 s = child.local_scale;
    if (s == Vec2{1, 1}) {
        p.scale = scale;
        p.shift = shift;
        return p;
    }
    const Vec2 pivot = rt ? Vec2{p.layout.x + rt->pivot.x * p.layout.w, p.layout.y + rt->pivot.y * p.layout.h}
                          : p.layout.center();
    // Scaling about the pivot first, then by everything above.
    p.scale = {scale.x * s.x, scale.y * s.y};
    // This shift keeps the pivot still: with pivot.x 50, s.x 2 and an unscaled parent it is -50,
    // so 50 maps to 50 * 2 - 50 = 50.
    p.shift = {shift.x + pivot.x * (1 - s.x) * scale.x, shift.y + pivot.y * (1 - s.y) * scale.y};
    return p;
}

Placement placement_of(const Game_Object& object) {
    // The canvas object is the canvas area, whatever its own transform says.
    if (const auto* canvas = object.get<Canvas>()) return {canvas->rect(), {1, 1}, {}};
    const Placement parent = object.parent()
                                 ? placement_of(*object.parent())
                                 : Placement{{0, 0, Canvas::reference_size.x, Canvas::reference_size.y}, {1, 1}, {}};
    return parent.inside(object);
}

Rect rect_of(const Game_Object& object) { return placement_of(object).rect(); }

}  // namespace platform
