#pragma once
// The largest rectangle of a picture in which every pixel is fully opaque. Drawing
// uses it to skip what a big opaque sprite (the hull) hides behind it.
#include "platform/render/bitmap.h"

namespace platform {

// In pixels, x rightwards and y downwards as rows run; x1 and y1 are one past the end.
struct Pixel_Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    friend bool operator==(Pixel_Rect, Pixel_Rect) = default;
};

// Empty when no pixel is opaque.
Pixel_Rect largest_opaque_rect(const Bitmap& image);

}  // namespace platform
