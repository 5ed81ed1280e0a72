#pragma once
// A picture being painted: premultiplied float pixels so that layers blend without
// banding, turned into a platform::Bitmap when done. Painting is deterministic: the
// same calls give the same bytes.
//
// The calls are recorded and played back a band of rows at a time, so a picture the
// size of the hull never holds a float copy of itself: only one band and the bytes.
// A custom paint is called during image(), from several threads for a big picture:
// what it reads must outlive the raster and stay unchanged.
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
    struct Layer {
        Shape shape;
        Paint paint;
        Blend blend;
        int x0, y0, x1, y1;  // pixels the shape can touch, clipped to the picture
    };
    // Plays every layer over rows [row0, row1) into band, which holds those rows.
    void play(std::vector<Color>& band, int row0, int row1) const;
    // Rows [y0, y1) of columns [x0, x1): every pixel covered when solid, else measured.
    void paint_span(Color* band, int row0, const Layer& l, bool solid, int x0, int x1, int y0, int y1) const;
    int width_, height_;
    std::vector<Layer> layers_;
};

}  // namespace art
