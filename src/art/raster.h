#pragma once
// A picture being painted: premultiplied float pixels so that layers blend without
// banding, turned into a platform::Bitmap when done. Painting is deterministic: the
// same calls give the same bytes.
#include <vector>

#include "art/paint.h"
#include "art/shape.h"
#include "platform/render/bitmap.h"

namespace art {

enum class Blend { over, add };

class Raster {
public:
    Raster(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Shape& shape, const Paint& paint, Blend blend = Blend::over);
    // A band of the given width centred on the shape's edge.
    void stroke(const Shape& shape, float width, const Paint& paint);
    // The cartoon look: the shape in ink with its fill inset by the outline width.
    void outlined(const Shape& shape, const Paint& paint, float outline = 3, Color ink = palette::ink);

    // Straight-alpha colour of a pixel.
    Color pixel(int x, int y) const;
    platform::Bitmap image(Vec2 pivot = {0.5f, 0.5f}, float pixels_per_unit = 100) const;

private:
    void blend_pixel(int x, int y, Color src, float coverage, Blend blend);
    int width_, height_;
    std::vector<Color> px_;  // premultiplied
};

}  // namespace art
