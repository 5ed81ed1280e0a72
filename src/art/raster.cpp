#include "art/raster.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int tile = 8;
// Half the diagonal of a tile: beyond it no pixel of the tile touches the edge.
constexpr float tile_reach = tile * 0.7072f + 0.5f;

uint8_t to_byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Raster::Raster(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      px_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color{0, 0, 0, 0}) {}

void Raster::blend_pixel(int x, int y, Color src, float coverage, Blend blend) {
    Color& d = px_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    const float a = std::clamp(src.a * coverage, 0.0f, 1.0f);
    switch (blend) {
        case Blend::over:
            d = {src.r * a + d.r * (1 - a), src.g * a + d.g * (1 - a), src.b * a + d.b * (1 - a), a + d.a * (1 - a)};
            break;
        case Blend::add:
            d = {std::min(d.r + src.r * a, 1.0f), std::min(d.g + src.g * a, 1.0f), std::min(d.b + src.b * a, 1.0f),
                 std::min(d.a + a, 1.0f)};
            break;
    }
}

void Raster::fill(const Shape& shape, const Paint& paint, Blend blend) {
    const Bounds b = shape.bounds();
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)) - 1), y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(b.x1)) + 1), y1 = std::min(height_, static_cast<int>(std::ceil(b.y1)) + 1);
    // Tiles wholly inside or outside skip the per-pixel distance.
    for (int ty = y0; ty < y1; ty += tile)
        for (int tx = x0; tx < x1; tx += tile) {
            const int ex = std::min(tx + tile, x1), ey = std::min(ty + tile, y1);
            const float d = shape.distance({(tx + ex) * 0.5f, (ty + ey) * 0.5f});
            if (d > tile_reach) continue;
            const bool solid = d < -tile_reach;
            for (int y = ty; y < ey; ++y)
                for (int x = tx; x < ex; ++x) {
                    const Vec2 p{x + 0.5f, y + 0.5f};
                    const float coverage = solid ? 1.0f : std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
                    if (coverage > 0) blend_pixel(x, y, paint.at(p), coverage, blend);
                }
        }
}

void Raster::stroke(const Shape& shape, float width, const Paint& paint) {
    fill(shape.grown(width * 0.5f) - shape.grown(-width * 0.5f), paint);
}

void Raster::outlined(const Shape& shape, const Paint& paint, float outline, Color ink) {
    fill(shape, ink);
    fill(shape.grown(-outline), paint);
}

Color Raster::pixel(int x, int y) const {
    const Color& c = px_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    if (c.a <= 0) return {0, 0, 0, 0};
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

platform::Bitmap Raster::image(Vec2 pivot, float pixels_per_unit) const {
    platform::Bitmap img(width_, height_);
    img.pivot = pivot;
    img.pixels_per_unit = pixels_per_unit;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color c = pixel(x, y);
            img.at(x, y) = {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
        }
    return img;
}

}  // namespace art
