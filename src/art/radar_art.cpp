/*
 * Paints two square radar pictures, a round bezel and a red frame, and registers each with a
 * painter lambda under its own key.
 */
#include "art/radar_art.h"

#include "art/raster.h"

namespace art {

using namespace palette;

platform::Bitmap paint_radar_bezel() {
    // The circle stops 6 pixels short of the picture's edge, which leaves room for the 5-pixel
    // rim.
    constexpr float S = radar_pixels, R = S / 2 - 6;
    const Vec2 centre{S / 2, S / 2};
    Raster c(radar_pixels, radar_pixels);
    // Fills just the corners outside the circle; the disc stays open between the faint rings and
    // cross lines.
    c.fill(Shape::box({0, 0}, {S, S}) - Shape::circle(centre, R), panel);
    for (float ring : {R / 3, 2 * R / 3}) c.stroke(Shape::circle(centre, ring), 1.5f, with_alpha(cyan, 0.3f));
    c.fill(Shape::box({S / 2 - 0.75f, S / 2 - R}, {S / 2 + 0.75f, S / 2 + R}), with_alpha(cyan, 0.25f));
    c.fill(Shape::box({S / 2 - R, S / 2 - 0.75f}, {S / 2 + R, S / 2 + 0.75f}), with_alpha(cyan, 0.25f));
    // Drawn last so that the rim goes over the ends of the cross lines, which stop at R.
    c.stroke(Shape::circle(centre, R), 5, with_alpha(cyan, 0.85f));
    return c.image();
}

platform::Bitmap paint_radar_edge() {
    constexpr float S = radar_pixels;
    Raster c(radar_pixels, radar_pixels);
    c.stroke(Shape::box({3, 3}, {S - 3, S - 3}), 5, with_alpha(red, 0.9f));
    return c.image();
}

platform::Sprite_Id radar_bezel(platform::Sprite_Registry& sprites) {
    return sprites.add("radar/bezel", [] { return paint_radar_bezel(); });
}

platform::Sprite_Id radar_edge(platform::Sprite_Registry& sprites) {
    return sprites.add("radar/edge", [] { return paint_radar_edge(); });
}

}  // namespace art
