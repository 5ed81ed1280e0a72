/*
 * Paints the furniture, lamps, screens and gauges of the rooms and offers them as sprites. A paint
 * function records layers in a Raster, later ones covering earlier ones, and image() turns them
 * into a bitmap. The matching sprite function hands the registry a name and a lambda that calls
 * the paint function, so the name has to carry every argument that changes the picture.
 * Coordinates are pixels with y downwards, and standing pieces take the pivot {0.5, 0}, the middle
 * of their bottom edge.
 */
#include "art/room_art.h"

#include <cmath>
#include <string>

#include "art/motifs.h"
#include "art/raster.h"

namespace art {
namespace {

using namespace palette;
// Ink width of the larger pieces. The fill is inset by this much on every side, so a shelf 10
// pixels high keeps only 2 pixels of colour.
constexpr float line = 4;

// Both ends have x = 0, so the colour changes with y alone. Pass the filled shape's own top and
// bottom to make the blend span it exactly.
Paint vertical(float top, Color a, float bottom, Color b) { return Paint::linear({0, top}, a, {0, bottom}, b); }

// Crates and a rack: where the stock lives.
void storage(Raster& c) {
    c.outlined(Shape::box({14, 20}, {226, 30}, 3), vertical(20, metal, 30, metal_dark), line);
    c.outlined(Shape::box({14, 84}, {226, 94}, 3), vertical(84, metal, 94, metal_dark), line);
    // Painted after the shelves, so the posts cross in front of them.
    for (float x : {20.0f, 214.0f}) c.outlined(Shape::box({x, 20}, {x + 8, 156}), metal_dark, line);
    // Crates 48 wide at a step of 56 leave gaps of 8, and their tops at 100 clear the lower shelf,
    // which ends at 94.
    for (float x : {40.0f, 96.0f, 152.0f}) {
        c.outlined(Shape::box({x, 100}, {x + 48, 150}, 4), vertical(100, brown, 150, brown_dark), line);
        c.stroke(Shape::box({x + 6, 106}, {x + 42, 144}), 2, brown_dark);
    }
}

// A press with three outlets, one per good.
void production(Raster& c) {
    c.outlined(Shape::box({20, 30}, {220, 150}, 10), vertical(30, hull_light, 150, hull_mid), line);
    c.outlined(Shape::box({34, 44}, {206, 80}, 6), vertical(44, wall_dark, 80, ink_soft), line);
    const Color outlets[] = {green, yellow, orange};
    // Outlets start at x = 50, 106 and 162; with a width of 28 the middle one is centred on 120,
    // the middle of the picture.
    for (int i = 0; i < 3; ++i) {
        const float x = 50 + 56.0f * static_cast<float>(i);
        c.outlined(Shape::box({x, 96}, {x + 28, 140}, 4), vertical(96, outlets[i], 140, ink_soft), line);
    }
    // Centred on the window above (34 to 206, 44 to 80) and painted last, so the light falls over
    // the glass and its frame.
    glow(c, {120, 62}, 30, with_alpha(cyan, 0.5f));
}

// Cushions to curl up on.
void rest(Raster& c) {
    c.outlined(Shape::box({16, 100}, {224, 150}, 14), vertical(100, purple, 150, purple_dark), line);
    // The cushions span y 80 to 112 and so overlap the seat's top edge at 100; they must follow it
    // to lie on top.
    for (float x : {50.0f, 120.0f, 190.0f})
        c.outlined(Shape::ellipse({x, 96}, {30, 16}), vertical(80, pink, 112, purple), line);
    c.outlined(star_shape({200, 40}, 16, 7, 5), vertical(24, cream, 56, yellow), 3);
}

// A helm console under a wide window, where the screen and the fuel gauge sit.
void bridge(Raster& c) {
    c.outlined(Shape::box({30, 96}, {210, 150}, 8), vertical(96, hull_light, 150, hull_mid), line);
    c.outlined(Shape::box({60, 20}, {180, 86}, 6), vertical(20, wall_dark, 86, ink_soft), line);
    // Lamp centres fall at x = 62, 98, 134 and 170, cyan and yellow by turns.
    for (int i = 0; i < 4; ++i) {
        const float x = 52 + 36.0f * static_cast<float>(i);
        c.outlined(Shape::circle({x + 10, 116}, 7), i % 2 ? yellow : cyan, 3);
    }
    // The neck fills the gap between the window's bottom at 86 and the console's top at 96.
    c.outlined(Shape::box({112, 86}, {128, 96}), hull_dark, 3);
}

// A bench with a specimen tank and a screen that scrolls the genes found.
void lab(Raster& c) {
    c.outlined(Shape::box({10, 112}, {230, 126}, 3), vertical(112, metal, 126, metal_dark), line);
    for (float x : {22.0f, 206.0f}) c.outlined(Shape::box({x, 126}, {x + 12, 158}), metal_dark, line);
    // The tank: glass with a lit liquid; the specimen is drawn into it by the room.
    c.outlined(Shape::box({24, 22}, {120, 112}, 10), with_alpha(cyan, 0.25f), line);
    // Inset 6 pixels from the glass at the sides and bottom, 2 more than the ink takes, so a thin
    // line of glass shows round the liquid. Its top at 56 leaves the upper part of the tank empty.
    c.fill(Shape::box({30, 56}, {114, 106}, 6), vertical(56, with_alpha(nebula_teal, 0.55f), 106, with_alpha(blue_dark, 0.6f)));
    c.outlined(Shape::box({16, 10}, {128, 24}, 4), vertical(10, hull_light, 24, hull_mid), line);
    // The screen frame; the gene strip scrolls behind its glass.
    c.outlined(Shape::box({146, 30}, {214, 108}, 6), vertical(30, wall_dark, 108, ink_soft), line);
    // The foot starts 8 pixels above the frame's lower edge and ends at 112, the bench top;
    // painted later, it overlaps the frame.
    c.outlined(Shape::box({172, 100}, {188, 112}), metal_dark, 3);
}

// The workshop's back wall: pipes feeding the lines' stations.
void workshop(Raster& c) {
    c.outlined(Shape::box({10, 18}, {230, 34}, 4), vertical(18, metal, 34, metal_dark), line);
    // The pipes start at 30, inside the main that ends at 34, so no gap shows at the joint.
    for (float x : {40.0f, 120.0f, 200.0f}) c.outlined(Shape::box({x - 6, 30}, {x + 6, 70}), metal_dark, line);
}

}  // namespace

platform::Bitmap paint_workshop_station(bool working) {
    constexpr float W = workshop_station_width;
    Raster c(workshop_station_width, workshop_station_height);
    // A bench with a press over it; the press glows and sparks while it works.
    c.outlined(Shape::box({6, 92}, {W - 6, 136}, 6), vertical(92, hull_light, 136, hull_mid), line);
    c.outlined(Shape::box({24, 20}, {W - 24, 60}, 6), vertical(20, wall_light, 60, wall_dark), line);
    // The head below is 8 pixels high, so at work it reaches 84 + 8 = 92, exactly the bench top;
    // at rest it stops at 82 and leaves a gap of 10. Moving the bench means moving these numbers
    // too.
    const float press_bottom = working ? 84 : 74;
    c.outlined(Shape::box({W / 2 - 10, 58}, {W / 2 + 10, press_bottom}), metal_dark, line);
    c.outlined(Shape::box({W / 2 - 22, press_bottom}, {W / 2 + 22, press_bottom + 8}, 2), metal, 3);
    const Color light = working ? green : disabled;
    c.outlined(Shape::circle({W / 2, 40}, 9), light, 3);
    if (working) {
        glow(c, {W / 2, 40}, 22, with_alpha(green, 0.5f));
        // The glow sits at the head's lower edge, where it meets the bench.
        glow(c, {W / 2, press_bottom + 8}, 18, with_alpha(yellow, 0.7f));
        c.outlined(star_shape({W / 2 + 26, press_bottom}, 8, 3, 4), yellow, 2);
    }
    return c.image({0.5f, 0.0f});
}

// The flag is captured by value, so the painter does not depend on this call's parameter still
// existing when it runs.
platform::Sprite_Id workshop_station(platform::Sprite_Registry& sprites, bool working) {
    return sprites.add(std::string("room/workshop_station/") + (working ? "1" : "0"),
                       [working] { return paint_workshop_station(working); });
}

// The legs are painted first, so the frame hides their tops. They end at 156 of 160, 4 pixels
// above the pivot, as the desk's do at 56 of 60: placed at the same height, board and desk stand
// level.
platform::Bitmap paint_teach_board(bool teaching) {
    constexpr float W = teach_board_width;
    Raster c(teach_board_width, teach_board_height);
    // A green board on two legs; a lesson leaves chalk lines and a star on it.
    for (float x : {18.0f, W - 26}) c.outlined(Shape::box({x, 96}, {x + 8, 156}), metal_dark, line);
    c.outlined(Shape::box({6, 10}, {W - 6, 100}, 6), vertical(10, brown, 100, brown_dark), line);
    c.outlined(Shape::box({14, 18}, {W - 14, 92}, 3), vertical(18, leaf, 92, green_dark), 2);
    c.outlined(Shape::box({W - 40, 94}, {W - 20, 100}), cream, 1);
    if (teaching) {
        // The right end moves out with y: the lines stop at x = 84, 88 and 92, which gives them
        // the uneven lengths of writing.
        for (float y : {32.0f, 48.0f, 64.0f}) c.fill(Shape::box({24, y}, {W - 44 + y / 4, y + 3}, 1.5f), cream);
        c.outlined(star_shape({W - 30, 40}, 9, 4, 5), yellow, 2);
    }
    return c.image({0.5f, 0.0f});
}

platform::Bitmap paint_teach_desk() {
    constexpr float W = teach_desk_width;
    Raster c(teach_desk_width, teach_desk_height);
    c.outlined(Shape::box({4, 6}, {W - 4, 18}, 3), vertical(6, orange, 18, brown), line);
    for (float x : {10.0f, W - 16}) c.outlined(Shape::box({x, 16}, {x + 6, 56}), brown_dark, 3);
    return c.image({0.5f, 0.0f});
}

platform::Sprite_Id teach_board(platform::Sprite_Registry& sprites, bool teaching) {
    return sprites.add(std::string("room/teach_board/") + (teaching ? "1" : "0"),
                       [teaching] { return paint_teach_board(teaching); });
}

platform::Sprite_Id teach_desk(platform::Sprite_Registry& sprites) {
    return sprites.add("room/teach_desk", [] { return paint_teach_desk(); });
}

// A kind without a case adds no layers and yields a fully transparent picture of the usual size
// and pivot, so callers need no special case for it.
platform::Bitmap paint_room_furniture(Room_name kind) {
    Raster c(room_furniture_width, room_furniture_height);
    switch (kind) {
        case Room_name::仓库: storage(c); break;
        case Room_name::自动生产: production(c); break;
        case Room_name::休息室: rest(c); break;
        case Room_name::指挥室: bridge(c); break;
        case Room_name::实验室: lab(c); break;
        case Room_name::资源转换: workshop(c); break;
        default: break;
    }
    return c.image({0.5f, 0.0f});
}

platform::Bitmap paint_room_lamp(Room_state_type state) {
    constexpr float S = room_lamp_pixels;
    Raster c(room_lamp_pixels, room_lamp_pixels);
    // Any state other than work or error falls through to the disabled colour; the glow below is
    // left out for stop_state alone.
    const Color light = state == Room_state_type::work_state    ? green
                        : state == Room_state_type::error_state ? red
                                                                 : disabled;
    if (state != Room_state_type::stop_state) glow(c, {S / 2, S / 2}, S / 2, with_alpha(light, 0.6f));
    c.outlined(Shape::circle({S / 2, S / 2}, S / 3), light, 3);
    // The highlight gets the disc without its ink: radius 12 - 3 = 9. It is set 3 pixels up and
    // left of the centre.
    shine(c, Shape::circle({S / 2, S / 2}, S / 3 - 3), {S / 2 - 3, S / 2 - 3}, {4, 3});
    return c.image();
}

// The name uses the kind's numeric value, so renumbering the enum changes the sprite names.
platform::Sprite_Id room_furniture(platform::Sprite_Registry& sprites, Room_name kind) {
    return sprites.add("room/" + std::to_string(static_cast<int>(kind)), [kind] { return paint_room_furniture(kind); });
}

platform::Bitmap paint_gene_strip() {
    constexpr float W = gene_strip_width, H = gene_strip_height;
    Raster c(gene_strip_width, gene_strip_height);
    // Two strands crossing twice over the height, so the strip wraps seamlessly.
    for (int i = 0; i < 32; ++i) {
        // The sine below runs two full periods over the height. Row 32 would repeat row 0, so the
        // loop stops at 31. At i = 4 the sine is 1 and the strands are widest apart, at x = 52.48
        // and 11.52.
        const float t = static_cast<float>(i) / 32;
        const float y = t * H;
        const float s = std::sin(t * 4 * 3.14159265f);
        const Vec2 a{W / 2 + s * W * 0.32f, y}, b{W / 2 - s * W * 0.32f, y};
        // Every second row gets a rung, painted before the dots so that they cover its ends. The
        // stroke is wider than the capsule, so no hole is left and the rung is a solid bar 3
        // pixels thick. At i = 0 both ends coincide and it shrinks to a dot.
        if (i % 2 == 0) c.stroke(Shape::capsule(a, b, 0.5f), 2, with_alpha(green, 0.7f));
        c.fill(Shape::circle(a, 3.5f), pink);
        c.fill(Shape::circle(b, 3.5f), cyan);
    }
    return c.image();
}

platform::Sprite_Id gene_strip(platform::Sprite_Registry& sprites) {
    return sprites.add("room/gene_strip", [] { return paint_gene_strip(); });
}

platform::Sprite_Id room_lamp(platform::Sprite_Registry& sprites, Room_state_type state) {
    return sprites.add("room_lamp/" + std::to_string(static_cast<int>(state)),
                       [state] { return paint_room_lamp(state); });
}

}  // namespace art

namespace art {

using namespace palette;

// Picture 0 is the chart and any other number the bars. No background is painted, so whatever lies
// behind shows between the marks.
platform::Bitmap paint_bridge_screen(int picture) {
    Raster c(bridge_screen_width, bridge_screen_height);
    constexpr float W = bridge_screen_width, H = bridge_screen_height;
    if (picture == 0) {
        // A star chart: a ring and a course across it.
        c.stroke(Shape::circle({W / 2, H / 2}, H / 3), 3, with_alpha(cyan, 0.8f));
        c.fill(Shape::box({W / 2 - 2, 6}, {W / 2 + 2, H - 6}), with_alpha(cyan, 0.5f));
        c.fill(Shape::circle({W * 0.7f, H * 0.35f}, 5), orange);
    } else {
        // Engine bars.
        for (int i = 0; i < 5; ++i) {
            const float x = 10 + 20.0f * static_cast<float>(i);
            // Multiplying by 3 modulo 5 shuffles the levels without repeating one: 1, 4, 2, 5, 3.
            // The tops are then 43, 16, 34, 7 and 25, above a common base at 54.
            const float top = H - 10 - 9.0f * static_cast<float>((i * 3) % 5 + 1);
            c.fill(Shape::box({x, top}, {x + 12, H - 8}), with_alpha(green, 0.85f));
        }
    }
    return c.image();
}

// The back's ink is 3 wide from an edge at 1, so its inside runs from 4 to W - 4 and 4 to H - 4,
// the very box of the fill. Change both together.
platform::Bitmap paint_fuel_gauge(bool fill) {
    Raster c(fuel_gauge_width, fuel_gauge_height);
    constexpr float W = fuel_gauge_width, H = fuel_gauge_height;
    if (fill) c.fill(Shape::box({4, 4}, {W - 4, H - 4}, 3), vertical(4, yellow, H - 4, orange));
    else c.outlined(Shape::box({1, 1}, {W - 1, H - 1}, 5), with_alpha(ink_soft, 0.9f), 3);
    // Anchored at the bottom, so a fill scaled in y grows upwards.
    return c.image({0.5f, 0.0f});
}

// Each number gets its own name, even where two numbers paint the same bars.
platform::Sprite_Id bridge_screen(platform::Sprite_Registry& sprites, int picture) {
    return sprites.add("bridge_screen/" + std::to_string(picture), [picture] { return paint_bridge_screen(picture); });
}

platform::Sprite_Id fuel_gauge(platform::Sprite_Registry& sprites, bool fill) {
    return sprites.add(fill ? "fuel_gauge/fill" : "fuel_gauge/back", [fill] { return paint_fuel_gauge(fill); });
}

}  // namespace art
