#pragma once
// A picture's pixels kept for drawing on our side, in small tiles with the wholly
// clear ones left out: a star layer is mostly empty sky, and held whole it was 4 MB.
#include <cstdint>
#include <vector>

#include "platform/render/bitmap.h"

namespace platform {

class Tiled_Pixels {
public:
    static constexpr int tile = 8;

    explicit Tiled_Pixels(const Bitmap& image);
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // Clear where nothing was painted; x and y inside the picture.
    Rgba8 at(int x, int y) const {
        const auto ux = static_cast<unsigned>(x), uy = static_cast<unsigned>(y);
        const uint32_t start = starts_[(uy / tile) * tiles_across_ + ux / tile];
        return start == clear ? Rgba8{} : texels_[start + (uy % tile) * tile + ux % tile];
    }
    size_t bytes() const { return starts_.size() * sizeof(uint32_t) + texels_.size() * sizeof(Rgba8); }

private:
    static constexpr uint32_t clear = UINT32_MAX;
    int width_ = 0, height_ = 0;
    unsigned tiles_across_ = 0;
    std::vector<uint32_t> starts_;  // per tile, row by row: its first texel, or clear
    std::vector<Rgba8> texels_;     // tile by tile, each row by row
};

}  // namespace platform
