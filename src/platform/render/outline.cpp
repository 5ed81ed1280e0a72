/*
 * Turns a picture's alpha into a white picture of the same size whose alpha forms a band inside
 * the edge. A distance field is seeded from the alpha, relaxed by two opposite sweeps, then mapped
 * to coverage.
 */
#include "platform/render/outline.h"

#include <algorithm>
#include <limits>

namespace platform {

Bitmap inner_outline(const Bitmap& source, int width_px) {
    Bitmap out(source.width, source.height);
    out.pivot = source.pivot;
    out.pixels_per_unit = source.pixels_per_unit;
    if (source.empty() || width_px <= 0) return out;

    // Chamfer distance (3-4 metric) from every opaque pixel to the nearest
    // transparent one; the image's edge counts as transparent.
    const int w = source.width, h = source.height;
    // A quarter of the maximum leaves room to add 3 or 4 without overflow.
    constexpr int far = std::numeric_limits<int>::max() / 4;
    std::vector<int> d(static_cast<size_t>(w) * static_cast<size_t>(h));
    const auto at = [&](int x, int y) -> int& { return d[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; };
    const auto get = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : at(x, y); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) at(x, y) = source.at(x, y).a > 0 ? far : 0;
    // This sweep reads only neighbours it has already visited, so it carries distances from the
    // left and top; the reverse sweep below brings in the right and bottom edges.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y))
                at(x, y) = std::min({at(x, y), get(x - 1, y) + 3, get(x, y - 1) + 3, get(x - 1, y - 1) + 4, get(x + 1, y - 1) + 4});
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x)
            if (at(x, y))
                at(x, y) = std::min({at(x, y), get(x + 1, y) + 3, get(x, y + 1) + 3, get(x + 1, y + 1) + 4, get(x - 1, y + 1) + 4});

    // Full inside the band, a one-pixel soft inner edge.
    const float band = static_cast<float>(width_px);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!at(x, y)) continue;
            const float dist = static_cast<float>(at(x, y)) / 3.0f;
            // With width_px 2, a stored 6 is distance 2 and gives cover 1, a 7 gives about 0.67
            // and a 9 gives 0.
            const float cover = std::clamp(band + 1 - dist, 0.0f, 1.0f);
            out.at(x, y) = {255, 255, 255, static_cast<uint8_t>(cover * source.at(x, y).a + 0.5f)};
        }
    return out;
}

}  // namespace platform
