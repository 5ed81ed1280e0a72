/*
 * The scroll position is kept as fractions in pos_ and turned into the content's offset. Setters
 * and the wheel both go through apply, which moves the content before handlers hear of the change.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"

namespace platform {

Vec2 Scroll_View::scroll_range() const {
    const Rect_Transform* c = content.get();
    if (!c) return {};
    const Rect view = rect_transform().layout_rect();
    const Rect inner = c->layout_in(view);
    return {std::max(0.0f, inner.w - view.w), std::max(0.0f, inner.h - view.h)};
}

void Scroll_View::apply(Vec2 value, bool notify) {
    if (std::isnan(value.x) || std::isnan(value.y)) return;
    const Vec2 v{std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f)};
    if (v == pos_) return;
    pos_ = v;
    place_content();
    if (notify) on_value_changed.invoke(pos_);
}

void Scroll_View::place_content() {
    Rect_Transform* c = content.get();
    if (!c) return;
    const Rect view = rect_transform().layout_rect();
    // Must not depend on the current offset, and doesn't: the range uses only sizes.
    const Vec2 range = scroll_range();
    // Whatever the content's anchors, its top-left sits at the view's top-left
    // moved by the scrolled distance; scrolling down lifts the content.
    c->offset = {};
    const Rect unmoved = c->layout_in(view);
    // With pos_.y 0.75 and a range of 300, the content's top lies 75 pixels above the view's.
    c->offset = {view.x - pos_.x * range.x - unmoved.x, view.y - (1 - pos_.y) * range.y - unmoved.y};
}

void Scroll_View::scroll_by(float axis_units) {
    if (std::isnan(axis_units) || axis_units == 0) return;
    const Vec2 range = scroll_range();
    const float pixels = axis_units / Input::scroll_per_notch * scroll_sensitivity;
    // One notch at sensitivity 40 over a range of 400 moves the position by 0.1. The horizontal
    // axis gets the wheel only when the vertical one is off or has no range.
    Vec2 next = pos_;
    if (vertical && range.y > 0)
        next.y += pixels / range.y;
    else if (horizontal && range.x > 0)
        next.x -= pixels / range.x;
    else
        return;
    apply(next, true);
}

}  // namespace platform
