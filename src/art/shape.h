#pragma once
// A 2D shape as a signed distance in pixels (negative inside), which gives every
// edge its anti-aliasing for free and lets shapes be grown, shrunk, combined and
// turned. Coordinates are pixels of the picture, y downwards as its rows run.
#include <memory>
#include <vector>

#include "platform/math.h"

namespace art {

using platform::Vec2;

struct Bounds {
    float x0, y0, x1, y1;
};

class Shape {
public:
    static Shape circle(Vec2 center, float radius);
    static Shape ellipse(Vec2 center, Vec2 radii);
    static Shape box(Vec2 min, Vec2 max, float corner_radius = 0);
    static Shape capsule(Vec2 a, Vec2 b, float radius);
    static Shape polygon(std::vector<Vec2> points);

    // Union, intersection and difference.
    friend Shape operator|(const Shape& a, const Shape& b);
    friend Shape operator&(const Shape& a, const Shape& b);
    friend Shape operator-(const Shape& a, const Shape& b);
    // Grown outwards by d pixels (inwards when negative), corners rounding.
    Shape grown(float d) const;
    // The band of the given width centred on the edge: the same as
    // grown(width / 2) - grown(-width / 2), measuring the shape once instead of twice.
    Shape band(float width) const;
    Shape rotated(float degrees, Vec2 about) const;
    // Every length times factor (above 0), about the origin: a figure drawn at one
    // size painted at another.
    Shape scaled(float factor) const;

    float distance(Vec2 p) const;
    Bounds bounds() const;

    struct Node;

private:
    explicit Shape(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    std::shared_ptr<const Node> node_;
};

}  // namespace art
