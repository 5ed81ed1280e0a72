/*
 * Describes shapes as trees of signed distances: negative inside, zero on the edge, positive
 * outside. Leaves are simple figures; inner nodes combine, grow, hollow, turn or scale their
 * children. The factories and operators build a node with make and pass it through finished, which
 * works out its box and exactness from its children and then freezes it. Asking for a distance
 * walks the tree down from the root, while asking for the bounds only reads the kept box.
 */
#include "art/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

// The meaning of a, b and r depends on the kind. For a circle a is the centre; for an ellipse a is
// the centre and b the radii; for a box they are its corners, with r the corner radius; for a
// capsule they are its ends. Rotate keeps its pivot in a and radians in r, scale its factor in r,
// grow its distance and band half its width.
struct Shape::Node {
    enum class Kind { circle, ellipse, box, capsule, polygon, unite, intersect, subtract, grow, band, rotate, scale } kind;
    Vec2 a, b;
    float r = 0;
    std::vector<Vec2> points;
    // Shared between shapes, not copied. Nodes must stay unchanged once built, or the boxes kept
    // by their parents would go stale.
    std::shared_ptr<const Node> left, right;
    Bounds box{};  // of the whole subtree, kept so that a union can pass over a far part
    // Outside the shape the distance is the true one, so never less than the box's:
    // not so for an ellipse's estimate, a shrunk shape, an intersection or a difference.
    bool exact = false;
};

namespace {

using Node = Shape::Node;
using Kind = Node::Kind;

// Leaves box and exact at their defaults; the node is ready for use only after finished.
Shape::Node make(Kind kind, Vec2 a, Vec2 b, float r, std::shared_ptr<const Node> left = nullptr,
                 std::shared_ptr<const Node> right = nullptr) {
    Shape::Node n{kind, a, b, r, {}, std::move(left), std::move(right)};
    return n;
}

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 turn(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Needs at least one point. Keeps the smallest squared distance to an edge and takes one root at
// the end. A repeated point makes an edge of length zero, whose 0/0 gives a NaN; std::min drops it
// because d is the first argument.
float polygon_distance(const std::vector<Vec2>& v, Vec2 p) {
    float d = dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
        d = std::min(d, dot(b, b));
        // The sign flips at each edge crossed level with p. One end is tested with >= and the
        // other with <, so a corner shared by two edges is not counted twice. In the square from 0
        // to 4, the point (1, 1) crosses one edge and comes out as -1.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// How far p lies outside the box; 0 inside it.
float outside(const Bounds& b, Vec2 p) {
    const float dx = std::max({b.x0 - p.x, 0.0f, p.x - b.x1}), dy = std::max({b.y0 - p.y, 0.0f, p.y - b.y1});
    return std::sqrt(dx * dx + dy * dy);
}

float distance(const Node& n, Vec2 p) {
    switch (n.kind) {
        case Kind::circle:
            return (p - n.a).length() - n.r;
        case Kind::ellipse: {
            // Measures in a space where the ellipse is a unit circle, then scales back by the
            // smaller radius. The edge is right but distances outside can be too small: with radii
            // 30 and 14, a point 10 beyond the long end gives about 4.7.
            const Vec2 q{(p.x - n.a.x) / n.b.x, (p.y - n.a.y) / n.b.y};
            return (q.length() - 1) * std::min(n.b.x, n.b.y);
        }
        case Kind::box: {
            const Vec2 c = (n.a + n.b) * 0.5f, half = (n.b - n.a) * 0.5f;
            // Measures to a box smaller by the corner radius, then takes the radius off again,
            // which rounds the corners.
            const Vec2 q{std::abs(p.x - c.x) - half.x + n.r, std::abs(p.y - c.y) - half.y + n.r};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - n.r;
        }
        case Kind::capsule: {
            const Vec2 pa = p - n.a, ba = n.b - n.a;
            const float len2 = dot(ba, ba);
            // Ends that coincide would divide by zero; h stays 0 and the capsule is a circle.
            const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
            return (pa - ba * h).length() - n.r;
        }
        case Kind::polygon:
            return polygon_distance(n.points, p);
        case Kind::unite: {
            // A part whose box is no nearer than the rest cannot come nearer itself.
            const float near = distance(*n.left, p);
            // Only the right part can be skipped, and only if exact: an estimate may be smaller
            // than the gap to its box, and skipping it would change the result. With near 5 and a
            // gap of 8 the right part is never measured.
            if (n.right->exact) {
                const float gap = outside(n.right->box, p);
                if (gap > 0 && gap >= near) return near;
            }
            return std::min(near, distance(*n.right, p));
        }
        case Kind::intersect:
            return std::max(distance(*n.left, p), distance(*n.right, p));
        case Kind::subtract:
            return std::max(distance(*n.left, p), -distance(*n.right, p));
        case Kind::grow:
            return distance(*n.left, p) - n.r;
        case Kind::band:
            return std::abs(distance(*n.left, p)) - n.r;
        case Kind::rotate:
            // Turns the point backwards instead of the shape forwards.
            return distance(*n.left, turn(p - n.a, -n.r) + n.a);
        case Kind::scale:
            // The point goes into the child's scale and the distance comes back out, so it stays
            // in pixels.
            return distance(*n.left, p * (1 / n.r)) * n.r;
    }
    return 1e9f;
}

// From the children's kept boxes, so building a tree stays linear.
Bounds measure(const Node& n) {
    switch (n.kind) {
        case Kind::circle:
            return {n.a.x - n.r, n.a.y - n.r, n.a.x + n.r, n.a.y + n.r};
        case Kind::ellipse:
            return {n.a.x - n.b.x, n.a.y - n.b.y, n.a.x + n.b.x, n.a.y + n.b.y};
        case Kind::box:
            return {n.a.x, n.a.y, n.b.x, n.b.y};
        case Kind::capsule:
            return {std::min(n.a.x, n.b.x) - n.r, std::min(n.a.y, n.b.y) - n.r, std::max(n.a.x, n.b.x) + n.r,
                    std::max(n.a.y, n.b.y) + n.r};
        case Kind::polygon: {
            Bounds b{n.points[0].x, n.points[0].y, n.points[0].x, n.points[0].y};
            for (const Vec2 p : n.points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
            return b;
        }
        case Kind::unite: {
            const Bounds l = n.left->box, r = n.right->box;
            return {std::min(l.x0, r.x0), std::min(l.y0, r.y0), std::max(l.x1, r.x1), std::max(l.y1, r.y1)};
        }
        case Kind::intersect: {
            // Parts that lie apart give an inverted box, with a minimum above its maximum.
            const Bounds l = n.left->box, r = n.right->box;
            return {std::max(l.x0, r.x0), std::max(l.y0, r.y0), std::min(l.x1, r.x1), std::min(l.y1, r.y1)};
        }
        case Kind::subtract:
            return n.left->box;
        case Kind::grow:
        case Kind::band: {
            const Bounds l = n.left->box;
            return {l.x0 - n.r, l.y0 - n.r, l.x1 + n.r, l.y1 + n.r};
        }
        case Kind::rotate: {
            // Boxes the turned corners of the child's box, not the shape itself, so it can be
            // loose: a circle of radius 10 turned by 45 degrees gets a half width of about 14.1.
            const Bounds l = n.left->box;
            Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
            for (const Vec2 c : {Vec2{l.x0, l.y0}, Vec2{l.x1, l.y0}, Vec2{l.x1, l.y1}, Vec2{l.x0, l.y1}}) {
                const Vec2 t = turn(c - n.a, n.r) + n.a;
                b = {std::min(b.x0, t.x), std::min(b.y0, t.y), std::max(b.x1, t.x), std::max(b.y1, t.y)};
            }
            return b;
        }
        case Kind::scale: {
            const Bounds l = n.left->box;
            return {l.x0 * n.r, l.y0 * n.r, l.x1 * n.r, l.y1 * n.r};
        }
    }
    return {0, 0, 0, 0};
}

bool is_exact(const Node& n) {
    switch (n.kind) {
        case Kind::circle:
        case Kind::box:
        case Kind::capsule:
        case Kind::polygon: return true;
        case Kind::unite: return n.left->exact && n.right->exact;
        // Shrinking loses exactness at corners. A box from 0 to 10 shrunk by 2 reports 7 at (13,
        // 14), though its new corner at (8, 8) is about 7.8 away.
        case Kind::grow: return n.r >= 0 && n.left->exact;
        case Kind::band:
        case Kind::rotate:
        case Kind::scale: return n.left->exact;
        default: return false;
    }
}

// The children must be finished already, since both calls read what they keep.
std::shared_ptr<const Node> finished(Node n) {
    n.box = measure(n);
    n.exact = is_exact(n);
    return std::make_shared<const Node>(std::move(n));
}

}  // namespace

Shape Shape::circle(Vec2 center, float radius) { return Shape(finished(make(Kind::circle, center, {}, radius))); }

Shape Shape::ellipse(Vec2 center, Vec2 radii) {
    // The radii are kept above zero because the distance divides by them.
    return Shape(finished(make(Kind::ellipse, center, {std::max(radii.x, 0.01f), std::max(radii.y, 0.01f)}, 0)));
}

Shape Shape::box(Vec2 min, Vec2 max, float corner_radius) {
    // A corner radius stops at half the shorter side, so a 20 by 8 box asked for 10 gets 4. The
    // outer max keeps the clamp's range valid when the corners are swapped.
    const float limit = std::max(std::min(max.x - min.x, max.y - min.y) * 0.5f, 0.0f);
    return Shape(finished(make(Kind::box, min, max, std::clamp(corner_radius, 0.0f, limit))));
}

Shape Shape::capsule(Vec2 a, Vec2 b, float radius) { return Shape(finished(make(Kind::capsule, a, b, radius))); }

Shape Shape::polygon(std::vector<Vec2> points) {
    // Both the distance and the box read the first point, so an empty list gets one.
    if (points.empty()) points.push_back({});
    Node n = make(Kind::polygon, {}, {}, 0);
    n.points = std::move(points);
    return Shape(finished(std::move(n)));
}

Shape operator|(const Shape& a, const Shape& b) { return Shape(finished(make(Kind::unite, {}, {}, 0, a.node_, b.node_))); }
Shape operator&(const Shape& a, const Shape& b) {
    return Shape(finished(make(Kind::intersect, {}, {}, 0, a.node_, b.node_)));
}
Shape operator-(const Shape& a, const Shape& b) {
    return Shape(finished(make(Kind::subtract, {}, {}, 0, a.node_, b.node_)));
}

// A negative d insets the shape.
Shape Shape::grown(float d) const { return Shape(finished(make(Kind::grow, {}, {}, d, node_))); }

Shape Shape::band(float width) const {
    // Half the width falls on each side of the edge: 8 on a circle of radius 30 covers 26 to 34.
    return Shape(finished(make(Kind::band, {}, {}, width * 0.5f, node_)));
}

Shape Shape::scaled(float factor) const {
    // Scales about the origin, so positions move too: a circle at (10, 0) doubled sits at (20, 0).
    // The factor is kept positive because the distance divides by it.
    return Shape(finished(make(Kind::scale, {}, {}, std::max(factor, 1e-6f), node_)));
}

Shape Shape::rotated(float degrees, Vec2 about) const {
    return Shape(finished(make(Kind::rotate, about, {}, degrees * std::numbers::pi_v<float> / 180, node_)));
}

float Shape::distance(Vec2 p) const { return art::distance(*node_, p); }
Bounds Shape::bounds() const { return node_->box; }

}  // namespace art
