/*
 * Computes where pictures and masks land in the world and how a wrapped texture offset is cut up.
 * Sprites and masks share local_quad(), which places a sized rectangle around its pivot and
 * transforms it by the object.
 */
#include "platform/render/sprite_geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The pivot lands on the object's origin: size 2 by 1 with pivot (0.5, 0) spans x -1 to 1 and y 0
// to 1 before the transform.
Quad local_quad(Vec2 size, Vec2 pivot, const Game_Object& object) {
    const Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    const Vec2 hi{lo.x + size.x, lo.y + size.y};
    const auto world = [&](float x, float y) { return object.local_to_world({x, y, 0}).xy(); };
    return {{world(lo.x, lo.y), world(hi.x, lo.y), world(hi.x, hi.y), world(lo.x, hi.y)}};
}

// Splits [0, 1] of the picture where a wrapped coordinate jumps back to 0.
int wrap_axis(float offset, std::array<std::array<float, 4>, 2>& out) {
    // Subtracting the floor also wraps negative offsets: -0.25 becomes 0.75. A tiny negative
    // offset can round to exactly 1, which the next line treats as no offset.
    const float f = offset - std::floor(offset);
    if (f <= 0.0f || f >= 1.0f) {
        out[0] = {0, 1, 0, 1};
        return 1;
    }
    // For f = 0.25, the first 0.75 of the picture shows texture 0.25 to 1, and the rest shows 0 to
    // 0.25.
    out[0] = {0, 1 - f, f, 1};
    out[1] = {1 - f, 1, 0, f};
    return 2;
}

}  // namespace

Quad sprite_quad(const Bitmap& image, const Game_Object& object, bool flip_x, bool flip_y) {
    Vec2 pivot = image.pivot;
    // Mirroring the pivot, say 0.2 to 0.8, and then swapping the corners flips the picture while
    // its pivot point stays in place.
    if (flip_x) pivot.x = 1 - pivot.x;
    if (flip_y) pivot.y = 1 - pivot.y;
    Quad q = local_quad(image.world_size(), pivot, object);
    if (flip_x) q.corners = {q.corners[1], q.corners[0], q.corners[3], q.corners[2]};
    if (flip_y) q.corners = {q.corners[3], q.corners[2], q.corners[1], q.corners[0]};
    return q;
}

World_Rect bounds(const Quad& quad) {
    World_Rect r{quad.corners[0].x, quad.corners[0].y, quad.corners[0].x, quad.corners[0].y};
    for (const Vec2 c : quad.corners) {
        r.x0 = std::min(r.x0, c.x);
        r.y0 = std::min(r.y0, c.y);
        r.x1 = std::max(r.x1, c.x);
        r.y1 = std::max(r.y1, c.y);
    }
    return r;
}

int wrapped_pieces(Vec2 offset, std::array<Texture_Piece, 4>& out) {
    // Each axis: {from, to} of the picture and {from, to} of the texture, texture v upwards.
    std::array<std::array<float, 4>, 2> xs{}, ys{};
    const int nx = wrap_axis(offset.x, xs), ny = wrap_axis(offset.y, ys);
    int n = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const auto& x = xs[static_cast<size_t>(i)];
            const auto& y = ys[static_cast<size_t>(j)];
            out[static_cast<size_t>(n++)] = {{x[0], y[0]}, {x[1], y[1]}, {x[2], 1 - y[2]}, {x[3], 1 - y[3]}};
        }
    return n;
}

// A rotated mask yields the axis-aligned box around its quad, which is larger than the quad
// itself.
World_Rect mask_rect(const Sprite_Mask& mask, const Bitmap* image) {
    const bool from_image = image && !image->empty();
    const Vec2 size = from_image ? image->world_size() : mask.size;
    const Vec2 pivot = from_image ? image->pivot : mask.pivot;
    return bounds(local_quad(size, pivot, mask.object()));
}

}  // namespace platform
