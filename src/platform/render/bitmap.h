#pragma once
// A procedural picture: straight-alpha RGBA8, rows from the top. The pivot and the
// pixels per unit say where it sits on its object and how large it is in the world;
// the border marks the corners that stay unscaled when a frame is drawn 9-sliced.
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace platform {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba8, Rgba8) = default;
};

// Insets in pixels of a 9-slice frame.
struct Bitmap_Border {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(Bitmap_Border, Bitmap_Border) = default;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}

    int width = 0, height = 0;
    std::vector<Rgba8> pixels;
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size from the bottom-left, as world space is y up
    float pixels_per_unit = 100;
    Bitmap_Border border;

    Rgba8& at(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    const Rgba8& at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    bool empty() const { return width <= 0 || height <= 0; }
    Vec2 world_size() const { return {width / pixels_per_unit, height / pixels_per_unit}; }
};

}  // namespace platform
