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

}  // namespace art
