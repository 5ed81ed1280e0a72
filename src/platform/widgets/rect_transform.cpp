#include "platform/widgets/rect_transform.h"

#include <algorithm>

#include "platform/widgets/canvas.h"

namespace platform {

Rect Rect::intersect(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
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
    return {ref_x + offset.x - pivot.x * w, ref_y + offset.y - pivot.y * h, w, h};
}

Rect Rect_Transform::rect() const { return rect_of(object()); }

Rect rect_of(const Game_Object& object) {
    if (const auto* canvas = object.get<Canvas>()) return canvas->rect();
    const Rect parent = object.parent() ? rect_of(*object.parent())
                                        : Rect{0, 0, Canvas::reference_size.x, Canvas::reference_size.y};
    const auto* rt = object.get<Rect_Transform>();
    return rt ? rt->layout_in(parent) : parent;
}

}  // namespace platform
