#pragma once
// What fills a shape: a flat colour, a gradient between two points, a radial
// gradient, or any function of the pixel (noise clouds).
#include <functional>

#include "art/palette.h"
#include "art/shape.h"

namespace art {

class Paint {
public:
    Paint(Color c) : kind_(Kind::solid), c0_(c) {}  // a flat colour is a paint
    static Paint linear(Vec2 from, Color c_from, Vec2 to, Color c_to);
    static Paint radial(Vec2 center, float radius, Color inner, Color outer);
    static Paint custom(std::function<Color(Vec2)> at);

    Color at(Vec2 p) const;

private:
    enum class Kind { solid, linear, radial, custom };
    Paint() = default;
    Kind kind_ = Kind::solid;
    Color c0_, c1_;
    Vec2 p0_, p1_;
    float radius_ = 1;
    std::function<Color(Vec2)> custom_;
};

}  // namespace art
