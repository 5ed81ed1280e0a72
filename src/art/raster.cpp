#include "art/raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

namespace art {
namespace {

constexpr int tile = 8, quad = tile / 2;
// Half the diagonal of a square plus half a pixel: a centre farther than this from
// the edge (distances change no faster than the point moves) leaves every pixel of
// the square wholly in or wholly out.
constexpr float reach(int side) { return static_cast<float>(side) * 0.7072f + 0.5f; }
// Rows played back at once: a band of the widest picture stays in cache.
constexpr int band_rows = 16;
// Pixels of a covered run whose colours are worked out together.
constexpr int run_chunk = 64;
// A picture this big is shared out among a few threads, band by band: the hull is
// painted while the player waits for the colony. Each band is painted the same
// whichever thread takes it, so the bytes do not change.
constexpr size_t shared_from_pixels = 512 * 512;
constexpr unsigned max_painters = 4;

uint8_t to_byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color straight(const Color& c) {
    if (c.a <= 0) return {0, 0, 0, 0};
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

template <Blend blend>
void blend_pixel(Color& d, Color src, float coverage) {
    const float a = std::clamp(src.a * coverage, 0.0f, 1.0f);
    if constexpr (blend == Blend::over) {
        d = {src.r * a + d.r * (1 - a), src.g * a + d.g * (1 - a), src.b * a + d.b * (1 - a), a + d.a * (1 - a)};
    } else {
        d = {std::min(d.r + src.r * a, 1.0f), std::min(d.g + src.g * a, 1.0f), std::min(d.b + src.b * a, 1.0f),
             std::min(d.a + a, 1.0f)};
    }
}

// Rows [y0, y1) of columns [x0, x1) of a band whose first row is row0.
template <Blend blend, bool solid>
void paint_tile(Color* band, int width, int row0, const Shape& shape, const Paint& paint, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        Color* row = band + static_cast<size_t>(y - row0) * static_cast<size_t>(width);
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            if constexpr (solid) {
                const int n = std::min(x1 - x, run_chunk);
                Color colours[run_chunk];
                paint.row(p, n, colours);
                for (int i = 0; i < n; ++i) blend_pixel<blend>(row[x + i], colours[i], 1.0f);
                x += n - 1;
            } else {
                const float coverage = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
                if (coverage > 0) blend_pixel<blend>(row[x], paint.at(p), coverage);
            }
        }
    }
}

}  // namespace

Raster::Raster(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

void Raster::fill(const Shape& shape, const Paint& paint, Blend blend) {
    const Bounds b = shape.bounds();
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)) - 1), y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(b.x1)) + 1), y1 = std::min(height_, static_cast<int>(std::ceil(b.y1)) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    layers_.push_back({shape, paint, blend, x0, y0, x1, y1});
}

void Raster::paint_span(Color* band, int row0, const Layer& l, bool solid, int x0, int x1, int y0, int y1) const {
    const auto paint = l.blend == Blend::over ? (solid ? paint_tile<Blend::over, true> : paint_tile<Blend::over, false>)
                                              : (solid ? paint_tile<Blend::add, true> : paint_tile<Blend::add, false>);
    paint(band, width_, row0, l.shape, l.paint, x0, x1, y0, y1);
}

void Raster::play(std::vector<Color>& band, int row0, int row1) const {
    std::fill(band.begin(), band.end(), Color{0, 0, 0, 0});
    for (const Layer& l : layers_) {
        if (l.y1 <= row0 || l.y0 >= row1) continue;
        // Tiles keep the grid they have on the whole picture.
        const int first = l.y0 + std::max(0, (row0 - l.y0) / tile) * tile;
        for (int ty = first; ty < std::min(l.y1, row1); ty += tile) {
            const int ey = std::min(ty + tile, l.y1);
            const int py0 = std::max(ty, row0), py1 = std::min(ey, row1);
            if (py0 >= py1) continue;
            // Covered tiles side by side are painted as one run.
            int run0 = 0, run1 = 0;
            const auto end_run = [&] {
                if (run1 > run0) paint_span(band.data(), row0, l, true, run0, run1, py0, py1);
                run0 = run1 = 0;
            };
            for (int tx = l.x0; tx < l.x1; tx += tile) {
                const int ex = std::min(tx + tile, l.x1);
                // Tiles wholly inside or outside skip the per-pixel distance.
                const float d = l.shape.distance({(tx + ex) * 0.5f, (ty + ey) * 0.5f});
                if (d < -reach(tile)) {
                    if (run1 != tx) run0 = tx;
                    run1 = ex;
                    continue;
                }
                end_run();
                if (d > reach(tile)) continue;
                // An edge tile: its quarters again, so only pixels near the edge are measured.
                for (int qy = ty; qy < ey; qy += quad)
                    for (int qx = tx; qx < ex; qx += quad) {
                        const int qex = std::min(qx + quad, ex), qey = std::min(qy + quad, ey);
                        const int y0 = std::max(qy, py0), y1 = std::min(qey, py1);
                        if (y0 >= y1) continue;
                        const float dq = l.shape.distance({(qx + qex) * 0.5f, (qy + qey) * 0.5f});
                        if (dq > reach(quad)) continue;
                        paint_span(band.data(), row0, l, dq < -reach(quad), qx, qex, y0, y1);
                    }
            }
            end_run();
        }
    }
}

void Raster::stroke(const Shape& shape, float width, const Paint& paint) {
    fill(shape.band(width), paint);
}

void Raster::outlined(const Shape& shape, const Paint& paint, float outline, Color ink) {
    fill(shape, ink);
    fill(shape.grown(-outline), paint);
}

Color Raster::pixel(int x, int y) const {
    std::vector<Color> row(static_cast<size_t>(width_));
    play(row, y, y + 1);
    return straight(row[static_cast<size_t>(x)]);
}

platform::Bitmap Raster::image(Vec2 pivot, float pixels_per_unit) const {
    platform::Bitmap img(width_, height_);
    img.pivot = pivot;
    img.pixels_per_unit = pixels_per_unit;
    const int bands = (height_ + band_rows - 1) / band_rows;
    std::atomic<int> next{0};
    const auto painter = [&] {
        std::vector<Color> band;
        for (int i = next++; i < bands; i = next++) {
            const int row0 = i * band_rows, row1 = std::min(row0 + band_rows, height_);
            band.resize(static_cast<size_t>(width_) * static_cast<size_t>(row1 - row0));
            play(band, row0, row1);
            for (int y = row0; y < row1; ++y)
                for (int x = 0; x < width_; ++x) {
                    const Color& p = band[static_cast<size_t>(y - row0) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
                    // Most of a figure's picture is clear, and the image starts clear.
                    if (p.a <= 0) continue;
                    const Color c = straight(p);
                    img.at(x, y) = {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
                }
        }
    };
    const bool shared = static_cast<size_t>(width_) * static_cast<size_t>(height_) >= shared_from_pixels;
    const unsigned helpers = shared ? std::min(max_painters, std::max(1u, std::thread::hardware_concurrency())) - 1 : 0;
    std::vector<std::thread> threads;
    // Without a spare thread the bands are simply painted here.
    for (unsigned i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(painter);
        } catch (const std::system_error&) {
            break;
        }
    }
    painter();
    for (auto& t : threads) t.join();
    return img;
}

}  // namespace art
