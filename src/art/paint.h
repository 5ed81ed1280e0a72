#pragma once
// What fills a shape: a flat colour, a gradient between two points, a radial
// gradient, or any function of the pixel (noise clouds).
#include <algorithm>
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

    // What at() gives for count pixels along a row from p, one pixel apart; the kind
    // is looked at once, so covered runs paint at the speed of their arithmetic.
    void row(Vec2 p, int count, Color* out) const;
    // Inline: the painter asks once per pixel.
    Color at(Vec2 p) const {
        switch (kind_) {
            case Kind::solid:
                return c0_;
            case Kind::linear: {
                const Vec2 d = p1_ - p0_;
                const float len2 = d.x * d.x + d.y * d.y;
                const float t = len2 > 0 ? ((p.x - p0_.x) * d.x + (p.y - p0_.y) * d.y) / len2 : 0;
                return platform::lerp(c0_, c1_, std::clamp(t, 0.0f, 1.0f));
            }
            case Kind::radial:
                return platform::lerp(c0_, c1_, std::clamp((p - p0_).length() / radius_, 0.0f, 1.0f));
            case Kind::custom:
                return custom_(p);
        }
        return c0_;
    }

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
