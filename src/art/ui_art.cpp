/*
 * Paints the interface's bitmaps and registers each under a name with a function that paints it.
 * All frames go through frame(), which turns a row of numbers into a bordered bitmap, and all
 * icons through icon(), which hands a small canvas to a painter. The colour wheel and the dot set
 * up their own canvas.
 */
#include "art/ui_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/motifs.h"

namespace art {
namespace {

using namespace palette;

// Sizes are in pixels. The radius has to stay below the border, or the rounded corners would reach
// into the part that stretches; the bars come closest, with 10 in 12.
struct Frame_Look {
    int size, border;
    float radius, outline;
    Color top, bottom, rim;
    float sheen;  // strength of the highlight along the upper edge
};

// press runs from 0 (raised) to 1 (pushed in) and moves the body without changing its height: a 64
// pixel button with outline 4 spans y 0 to 58 when raised, over a 6 pixel drop edge, and 6 to 64
// when pressed.
platform::Bitmap frame(const Frame_Look& k, float press = 0) {
    Raster c(k.size, k.size);
    const float s = static_cast<float>(k.size);
    // A drop edge under the frame gives buttons depth; pressing sinks into it.
    const float drop = k.outline * 1.5f * (1 - press);
    if (drop > 0) c.fill(Shape::box({0, drop}, {s, s}, k.radius), with_alpha(ink, 0.9f));
    const Shape body = Shape::box({0, press * k.outline * 1.5f}, {s, s - drop}, k.radius);
    c.outlined(body, Paint::linear({0, 0}, k.top, {0, s}, k.bottom), k.outline);
    c.stroke(body.grown(-k.outline - 1.5f), 2, with_alpha(k.rim, 0.8f));
    // The sheen ends inside the top border: in the stretched middle it would run as a
    // hard band through the caption and wash out its strokes (a "+" read as "ı").
    const float sheen_bottom = std::min(s * 0.42f, static_cast<float>(k.border) - 1);
    // For a button the lower end is min(26.88, 23) = 23, just inside its border of 24. The box
    // does not move with press, so the intersection keeps the highlight off the outline: on a
    // pressed button it begins at y 10 instead of 7.
    if (k.sheen > 0)
        c.fill(Shape::box({k.outline + 3, k.outline + 3}, {s - k.outline - 3, sheen_bottom}, k.radius * 0.6f) & body.grown(-k.outline),
               Paint::linear({0, 0}, with_alpha(white, k.sheen), {0, sheen_bottom}, with_alpha(white, 0)));
    platform::Bitmap img = c.image({0.5f, 0.5f}, 100);
    img.border = {k.border, k.border, k.border, k.border};
    return img;
}

// Takes a plain function pointer, so a painter can be a lambda only if it captures nothing.
// Painters draw in the coordinates of this 64 by 64 canvas.
platform::Bitmap icon(void (*paint)(Raster&)) {
    Raster c(64, 64);
    paint(c);
    return c.image({0.5f, 0.5f}, 100);
}

}  // namespace

platform::Bitmap paint_ui_frame(Ui_Frame f) {
    switch (f) {
        case Ui_Frame::panel:
            return frame({96, 32, 22, 5, panel_light, panel, hex(0x4a5d94), 0.08f});
        case Ui_Frame::button:
            return frame({64, 24, 16, 4, button_light, button_dark, hex(0xa8d4ff), 0.35f});
        case Ui_Frame::button_pressed:
            return frame({64, 24, 16, 4, button, button_dark, hex(0x6b9ad8), 0.1f}, 1);
        case Ui_Frame::button_disabled:
            return frame({64, 24, 16, 4, disabled, hull_shadow, hex(0x8d92a8), 0.1f});
        case Ui_Frame::slot:
            return frame({64, 20, 12, 3, wall_dark, ink_soft, wall, 0});
        case Ui_Frame::bar_back:
            return frame({32, 12, 10, 3, ink_soft, ink, wall_dark, 0});
        case Ui_Frame::bar_fill:
            return frame({32, 12, 10, 3, green, green_dark, hex(0xc4f5b0), 0.3f});
        case Ui_Frame::top_bar:
            return frame({96, 32, 20, 4, hex(0x2a3560, 0.92f), hex(0x1a2142, 0.92f), hex(0x46578c), 0.06f});
    }
    return {};
}

platform::Bitmap paint_ui_icon(Ui_Icon i) {
    switch (i) {
        case Ui_Icon::close:
            return icon([](Raster& c) {
                c.outlined(Shape::circle({32, 32}, 29), Paint::linear({0, 4}, hex(0xf07a6e), {0, 60}, red_dark), 4);
                // Joined into one shape before outlining, so no outline runs through the middle
                // where the strokes cross.
                const Shape cross = Shape::capsule({22, 22}, {42, 42}, 4.5f) | Shape::capsule({42, 22}, {22, 42}, 4.5f);
                c.outlined(cross.grown(2.5f), white, 2.5f);
            });
        case Ui_Icon::speed_1:
            return icon([](Raster& c) { c.outlined(Shape::polygon({{20, 12}, {52, 32}, {20, 52}}).grown(3), yellow, 4); });
        case Ui_Icon::speed_2:
            return icon([](Raster& c) {
                c.outlined(Shape::polygon({{8, 14}, {34, 32}, {8, 50}}).grown(3), yellow, 4);
                // Painted second because it overlaps the tip of the first arrow.
                c.outlined(Shape::polygon({{30, 14}, {56, 32}, {30, 50}}).grown(3), orange, 4);
            });
        case Ui_Icon::level_up:
            return icon([](Raster& c) {
                const Shape arrow = Shape::polygon({{32, 6}, {58, 34}, {42, 34}, {42, 58}, {22, 58}, {22, 34}, {6, 34}});
                c.outlined(arrow, Paint::linear({0, 6}, hex(0xc4f5b0), {0, 58}, green_dark), 4);
            });
    }
    return {};
}

platform::Bitmap paint_colour_wheel(Hue_Of hue) {
    constexpr int size = 256;
    // The outer radius stops 3 pixels short of the edge to leave room for the stroke: the ring
    // runs from radius 77.5 to 125.
    constexpr float centre = size / 2.0f, outer = centre - 3, inner = outer * 0.62f;
    Raster c(size, size);
    const Shape ring = Shape::circle({centre, centre}, outer) - Shape::circle({centre, centre}, inner);
    // Pixels count y downwards; the wheel's angle counts up from the rightward axis.
    c.fill(ring, Paint::custom([hue](Vec2 p) {
        float angle = std::atan2(centre - p.y, p.x - centre) * 180 / std::numbers::pi_v<float>;
        // atan2 gives negative angles below the centre; straight down is -90 and becomes 270, so
        // hue gets no negative angle.
        if (angle < 0) angle += 360;
        return hue(angle);
    }));
    c.stroke(Shape::circle({centre, centre}, outer), 2.5f, ink);
    c.stroke(Shape::circle({centre, centre}, inner), 2.5f, ink);
    return c.image({0.5f, 0.5f}, 100);
}

platform::Bitmap paint_ui_dot() {
    Raster c(48, 48);
    c.outlined(Shape::circle({24, 24}, 20), white, 4);
    return c.image({0.5f, 0.5f}, 100);
}

platform::Sprite_Id colour_wheel_sprite(platform::Sprite_Registry& sprites, Hue_Of hue) {
    // The name is the same whichever hue function is passed. The painter calls hue without a
    // check, so it must not be null.
    return sprites.add("ui/colour_wheel", [hue] { return paint_colour_wheel(hue); });
}

platform::Sprite_Id ui_dot_sprite(platform::Sprite_Registry& sprites) {
    return sprites.add("ui/dot", [] { return paint_ui_dot(); });
}

platform::Sprite_Id ui_frame_sprite(platform::Sprite_Registry& sprites, Ui_Frame f) {
    // The number is the enumerator's position: button_pressed is "ui/frame/2", and reordering the
    // enum changes the names.
    return sprites.add("ui/frame/" + std::to_string(static_cast<int>(f)), [f] { return paint_ui_frame(f); });
}

platform::Sprite_Id ui_icon_sprite(platform::Sprite_Registry& sprites, Ui_Icon i) {
    return sprites.add("ui/icon/" + std::to_string(static_cast<int>(i)), [i] { return paint_ui_icon(i); });
}

}  // namespace art
