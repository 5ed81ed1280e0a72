/*
 * Builds gradient and function paints and evaluates them a row at a time. The linear case in row
 * repeats the arithmetic of at(), so the two must change together or the same pixel could get
 * different colours.
 */
#include "art/paint.h"

#include <algorithm>

namespace art {

Paint Paint::linear(Vec2 from, Color c_from, Vec2 to, Color c_to) {
    Paint p;
    p.kind_ = Kind::linear;
    p.p0_ = from;
    p.p1_ = to;
    p.c0_ = c_from;
    p.c1_ = c_to;
    return p;
}

Paint Paint::radial(Vec2 center, float radius, Color inner, Color outer) {
    Paint p;
    p.kind_ = Kind::radial;
    p.p0_ = center;
    // Keeps the division by radius_ in at() away from zero.
    p.radius_ = std::max(radius, 0.001f);
    p.c0_ = inner;
    p.c1_ = outer;
    return p;
}

Paint Paint::custom(std::function<Color(Vec2)> at) {
    Paint p;
    p.kind_ = Kind::custom;
    p.custom_ = std::move(at);
    return p;
}

void Paint::row(Vec2 p, int count, Color* out) const {
    const float x0 = p.x;
    switch (kind_) {
        case Kind::solid:
            std::fill(out, out + count, c0_);
            return;
        case Kind::linear: {
            const Vec2 d = p1_ - p0_;
            const float len2 = d.x * d.x + d.y * d.y;
            for (int i = 0; i < count; ++i) {
                const float x = x0 + static_cast<float>(i);
                // For a gradient from y = 14 to 30, the row y = 18 gets 4 * 16 / 256 = 0.25.
                // Coinciding end points give c0_.
                const float t = len2 > 0 ? ((x - p0_.x) * d.x + (p.y - p0_.y) * d.y) / len2 : 0;
                out[i] = platform::lerp(c0_, c1_, std::clamp(t, 0.0f, 1.0f));
            }
            return;
        }
        default:
            for (int i = 0; i < count; ++i) out[i] = at({x0 + static_cast<float>(i), p.y});
    }
}

}  // namespace art
