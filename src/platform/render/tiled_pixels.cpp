/*
 * Splits a picture into 8 by 8 tiles in two passes: the first marks and counts the tiles with a
 * pixel of non-zero alpha, the second gives each its place and copies it in the layout at() reads.
 */
#include "platform/render/tiled_pixels.h"

#include <algorithm>

namespace platform {

Tiled_Pixels::Tiled_Pixels(const Bitmap& image) : width_(image.width), height_(image.height) {
    if (image.empty()) return;
    // Rounded up: a width of 20 gives 3 tiles, the last covering 4 columns.
    tiles_across_ = static_cast<unsigned>((width_ + tile - 1) / tile);
    const int tiles_down = (height_ + tile - 1) / tile;
    starts_.assign(tiles_across_ * static_cast<unsigned>(tiles_down), clear);
    // Counted first, so that the texels are allocated once at their size.
    const auto painted = [&](int tx, int ty) {
        for (int y = ty * tile; y < std::min(ty * tile + tile, height_); ++y)
            for (int x = tx * tile; x < std::min(tx * tile + tile, width_); ++x)
                if (image.at(x, y).a != 0) return true;
        return false;
    };
    size_t kept = 0;
    for (int ty = 0; ty < tiles_down; ++ty)
        for (int tx = 0; tx < static_cast<int>(tiles_across_); ++tx)
            if (painted(tx, ty)) starts_[static_cast<size_t>(ty) * tiles_across_ + static_cast<size_t>(tx)] = 0, ++kept;
    // Edge tiles take a full 64 texels too; the part beyond the picture stays blank.
    texels_.assign(kept * tile * tile, Rgba8{});
    uint32_t next = 0;
    for (int ty = 0; ty < tiles_down; ++ty)
        for (int tx = 0; tx < static_cast<int>(tiles_across_); ++tx) {
            uint32_t& start = starts_[static_cast<size_t>(ty) * tiles_across_ + static_cast<size_t>(tx)];
            if (start == clear) continue;
            start = next;
            next += tile * tile;
            // Pixel (10, 3) lies in tile (1, 0) and lands at start + 3 * 8 + 2, which is start +
            // 26.
            for (int y = ty * tile; y < std::min(ty * tile + tile, height_); ++y)
                for (int x = tx * tile; x < std::min(tx * tile + tile, width_); ++x)
                    texels_[start + static_cast<uint32_t>((y - ty * tile) * tile + (x - tx * tile))] = image.at(x, y);
        }
}

}  // namespace platform
