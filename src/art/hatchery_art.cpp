/*
 * Paints the incubator as separate layers and gives the registry a key and a painter lambda for
 * each. The stand with the dome's back, the water and the glass are pictures of their own, so an
 * egg can be drawn between them. Coordinates are pixels with y running downwards. The back and the
 * glass must keep the same size, pivot and capsule, or the shine would no longer sit on the dome.
 */
#include "art/hatchery_art.h"

#include <cmath>

#include "art/motifs.h"
#include "art/raster.h"

namespace art {
namespace {

using namespace palette;
constexpr float line = 3;
constexpr float dome_top = 6;
constexpr float dome_bottom = 84;

Paint vertical(float top, Color a, float bottom, Color b) { return Paint::linear({0, top}, a, {0, bottom}, b); }

}  // namespace

// The dome's capsule reaches down to y = 74 + 30 = 104, past dome_bottom at 84. The collar (78 to
// 94) and the base (94 to 116) are painted afterwards and cover that rounded end, so the order
// matters.
platform::Bitmap paint_incubator() {
    constexpr float W = incubator_width;
    Raster c(incubator_width, incubator_height);
    // The dome's back: dark glass the water and the egg sit in front of.
    c.outlined(Shape::capsule({W / 2, dome_top + 30}, {W / 2, dome_bottom - 10}, 30),
               vertical(dome_top, with_alpha(wall_dark, 0.85f), dome_bottom, with_alpha(ink_soft, 0.9f)), line);
    c.outlined(Shape::box({6, dome_bottom - 6}, {W - 6, dome_bottom + 10}, 4), vertical(78, metal, 94, metal_dark), line);
    c.outlined(Shape::box({14, dome_bottom + 10}, {W - 14, 116}, 6), vertical(94, hull_light, 116, hull_mid), line);
    glow(c, {W / 2, 106}, 8, with_alpha(green, 0.7f));
    c.outlined(Shape::circle({W / 2, 106}, 4), green, 2);
    return c.image({0.5f, 0.0f});
}

platform::Bitmap paint_incubator_water() {
    constexpr float W = incubator_water_width;
    constexpr float H = incubator_water_height;
    Raster c(incubator_water_width, incubator_water_height);
    c.fill(Shape::box({0, 0}, {W, H}), vertical(0, with_alpha(cyan, 0.45f), H, with_alpha(blue, 0.6f)));
    // Whole waves across the width, so the picture joins up when it wraps.
    constexpr float pi = 3.14159265f;
    // Three rows of dots around y = 8, 20 and 32, each a radian out of step with the one before.
    // The sine's period is exactly W, so x = 56 would repeat x = 0; a fractional number of waves
    // would leave a seam.
    for (int band = 0; band < 3; ++band) {
        const float y = 8 + 12.0f * static_cast<float>(band);
        for (int x = 0; x < incubator_water_width; x += 2) {
            const float wave = std::sin(2 * pi * static_cast<float>(x) / W + static_cast<float>(band)) * 2.5f;
            c.fill(Shape::circle({static_cast<float>(x), y + wave}, 1.2f), with_alpha(white, 0.35f));
        }
    }
    return c.image();
}

platform::Bitmap paint_incubator_glass() {
    constexpr float W = incubator_width;
    Raster c(incubator_width, incubator_height);
    c.stroke(Shape::capsule({W / 2, dome_top + 30}, {W / 2, dome_bottom - 10}, 30), 3, with_alpha(cyan, 0.5f));
    c.fill(Shape::capsule({W / 2 - 16, dome_top + 22}, {W / 2 - 18, dome_top + 44}, 4), with_alpha(white, 0.45f));
    return c.image({0.5f, 0.0f});
}

platform::Bitmap paint_gauge_bar() {
    Raster c(gauge_width, gauge_height);
    c.fill(Shape::box({0, 0}, {gauge_width, gauge_height}, 3), white);
    return c.image({0.0f, 0.5f});
}

platform::Sprite_Id incubator_sprite(platform::Sprite_Registry& sprites) {
    return sprites.add("hatchery/incubator", [] { return paint_incubator(); });
}

platform::Sprite_Id incubator_water_sprite(platform::Sprite_Registry& sprites) {
    return sprites.add("hatchery/water", [] { return paint_incubator_water(); });
}

platform::Sprite_Id incubator_glass_sprite(platform::Sprite_Registry& sprites) {
    return sprites.add("hatchery/glass", [] { return paint_incubator_glass(); });
}

platform::Sprite_Id gauge_bar_sprite(platform::Sprite_Registry& sprites) {
    return sprites.add("hatchery/gauge", [] { return paint_gauge_bar(); });
}

}  // namespace art
