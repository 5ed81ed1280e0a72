/*
 * Builds shared outlines as polygons from computed corners, and lays translucent light on a
 * caller's canvas. The round shapes step evenly through the angle; as y runs downwards, -pi/2
 * points to the top. Nothing is kept between calls.
 */
#include "art/motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {
constexpr float pi = std::numbers::pi_v<float>;
}

Shape star_shape(Vec2 center, float outer, float inner, int points, float turn_degrees) {
    std::vector<Vec2> v;
    const float turn = turn_degrees * pi / 180 - pi / 2;
    for (int i = 0; i < points * 2; ++i) {
        // Five points give 10 corners 36 degrees apart, even ones at outer and odd ones at inner,
        // the first at the top when turn_degrees is 0.
        const float a = turn + static_cast<float>(i) * pi / static_cast<float>(points);
        const float r = i % 2 ? inner : outer;
        v.push_back({center.x + std::cos(a) * r, center.y + std::sin(a) * r});
    }
    return Shape::polygon(std::move(v));
}

Shape egg_shape(Vec2 center, Vec2 radii) {
    std::vector<Vec2> v;
    for (int i = 0; i < 48; ++i) {
        const float t = static_cast<float>(i) * 2 * pi / 48;
        const float s = std::sin(t);  // -1 at the top, as rows run downwards
        // With radii.x = 34 the half-width is about 27.4 at s = -0.5 but 31.5 at s = 0.5.
        v.push_back({center.x + radii.x * std::cos(t) * (1 + 0.14f * s), center.y + radii.y * s});
    }
    return Shape::polygon(std::move(v));
}

Shape regular_polygon(Vec2 center, float radius, int sides, float turn_degrees) {
    std::vector<Vec2> v;
    const float turn = turn_degrees * pi / 180 - pi / 2;
    for (int i = 0; i < sides; ++i) {
        const float a = turn + static_cast<float>(i) * 2 * pi / static_cast<float>(sides);
        v.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
    return Shape::polygon(std::move(v));
}

void glow(Raster& canvas, Vec2 center, float radius, Color color) {
    // The colour fades to alpha 0 exactly at the circle's rim, so no edge shows.
    canvas.fill(Shape::circle(center, radius), Paint::radial(center, radius, color, with_alpha(color, 0)), Blend::add);
}

void shine(Raster& canvas, const Shape& inside, Vec2 center, Vec2 radii, float strength) {
    // The gradient is round and uses the longer radius, so a thin ellipse stays fairly bright
    // along its sides.
    canvas.fill(Shape::ellipse(center, radii) & inside,
                Paint::radial(center, std::max(radii.x, radii.y), with_alpha(palette::white, strength),
                              with_alpha(palette::white, strength * 0.3f)));
}

Shape bolt_shape(Vec2 min, Vec2 max) {
    const float w = max.x - min.x, h = max.y - min.y;
    const auto p = [&](float fx, float fy) { return Vec2{min.x + fx * w, min.y + fy * h}; };
    return Shape::polygon({p(0.62f, 0), p(0.12f, 0.56f), p(0.46f, 0.56f), p(0.34f, 1), p(0.88f, 0.4f), p(0.54f, 0.4f)});
}

}  // namespace art
