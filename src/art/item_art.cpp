/*
 * Paints one icon per material kind on a 128-pixel square, with coordinates written out for that
 * size, so changing the canvas means redoing them. paint_item_icon picks the painter by kind, and
 * item_icon wraps that call in a lambda for the registry. The painters work from back to front:
 * glow or shadow, outlined body, details and usually a highlight. Later fills cover earlier ones,
 * so the order of calls is part of each drawing.
 */
#include "art/item_art.h"

#include <cmath>
#include <string>

#include "art/motifs.h"

namespace art {
namespace {

using namespace palette;
constexpr float S = item_icon_pixels;
constexpr float line = 5;

// Both end points have x = 0, so only the row decides the colour; rows beyond top or bottom keep
// the end colours because the paint clamps.
Paint vertical(float top, Color a, float bottom, Color b) { return Paint::linear({0, top}, a, {0, bottom}, b); }
Paint horizontal(float left, Color a, float right, Color b) { return Paint::linear({left, 0}, a, {right, 0}, b); }

// The shadow every item casts on its shelf.
void ground_shadow(Raster& c, float y, float half_width) {
    c.fill(Shape::ellipse({S / 2, y}, {half_width, 7}), with_alpha(ink, 0.35f));
}

void battery(Raster& c) {
    ground_shadow(c, 114, 30);
    const Shape cap = Shape::box({50, 14}, {78, 30}, 5);
    c.outlined(cap, vertical(14, metal, 30, metal_dark), line);
    const Shape body = Shape::box({34, 24}, {94, 112}, 12);
    c.outlined(body, horizontal(34, green_dark, 94, green), line);
    c.fill(Shape::box({39, 29}, {89, 50}, 8), horizontal(34, hull_mid, 94, hull_light));
    c.outlined(bolt_shape({46, 52}, {82, 104}), vertical(52, cream, 104, yellow), 4);
    // The clip is the body shrunk by the outline's 5 pixels, which keeps the gloss off the ink
    // rim.
    shine(c, body.grown(-line), {48, 46}, {9, 28});
}

void vegetable(Raster& c) {
    ground_shadow(c, 114, 34);
    const Shape leaf_l = Shape::ellipse({44, 36}, {14, 26}).rotated(-35, {44, 36});
    const Shape leaf_r = Shape::ellipse({84, 36}, {14, 26}).rotated(35, {84, 36});
    const Shape leaf_m = Shape::ellipse({64, 28}, {12, 24});
    // The leaves go first: the head, whose top is at y = 74 - 38 = 36, then covers the lower part
    // of the middle leaf, which reaches y = 52.
    for (const Shape& part : {leaf_l, leaf_r, leaf_m}) c.outlined(part, vertical(8, green, 60, leaf), line);
    const Shape head = Shape::circle({64, 74}, 38);
    c.outlined(head, Paint::radial({52, 62}, 50, green, green_dark), line);
    // For dx = -16 the ellipse has its centre at x = 64 - 19.2 = 44.8 and a half-width of 22; dx =
    // 0 gives a narrow one of 6 in the middle. The intersection is taken before the stroke, so
    // where an ellipse passes the shrunken head the line follows that edge instead.
    for (float dx : {-16.0f, 0.0f, 16.0f})
        c.stroke(Shape::ellipse({64 + dx * 1.2f, 80}, {std::abs(dx) + 6, 30}) & head.grown(-10), 3, with_alpha(green_dark, 0.8f));
    shine(c, head.grown(-line), {50, 58}, {14, 10});
}

void barrel(Raster& c, Color light, Color dark, Color mark) {
    ground_shadow(c, 116, 34);
    const Shape body = Shape::box({30, 16}, {98, 114}, 14);
    c.outlined(body, horizontal(30, dark, 98, light), line);
    // Shrinking by 4 rather than the full 5 lets the hoops run a pixel into the outline, so no
    // sliver of body colour shows at their ends.
    for (float y : {40.0f, 88.0f}) c.fill(Shape::box({30, y - 4}, {98, y + 4}) & body.grown(-line + 1), with_alpha(ink, 0.55f));
    const Shape drop = Shape::circle({64, 72}, 11) | Shape::polygon({{64, 48}, {74.5f, 68}, {53.5f, 68}});
    c.outlined(drop, mark, 3.5f);
    shine(c, body.grown(-line), {44, 60}, {7, 36}, 0.35f);
}

void canister(Raster& c) {
    ground_shadow(c, 116, 32);
    const Shape body = Shape::box({32, 26}, {96, 114}, 12) | Shape::box({36, 12}, {78, 40}, 10);
    const Shape hole = Shape::box({46, 20}, {68, 32}, 5);
    // The hole is subtracted before outlining, so its rim gets ink too and the inside of the
    // handle stays open.
    c.outlined(body - hole, horizontal(32, blue_dark, 96, blue), line);
    c.outlined(Shape::box({80, 14}, {92, 30}, 3), vertical(14, metal, 30, metal_dark), 3.5f);
    const Shape drop = Shape::circle({64, 80}, 13) | Shape::polygon({{64, 52}, {76.5f, 75}, {51.5f, 75}});
    glow(c, {64, 76}, 30, with_alpha(cyan, 0.6f));
    c.outlined(drop, vertical(52, white, 94, cyan), 3.5f);
    // The clip does not leave out the hole, which works because this ellipse starts at y = 62 - 30
    // = 32, just where the hole ends.
    shine(c, body.grown(-line), {44, 62}, {6, 30}, 0.35f);
}

void meat(Raster& c) {
    ground_shadow(c, 114, 34);
    const Shape bone = Shape::capsule({70, 70}, {100, 100}, 8) | Shape::circle({104, 94}, 9) | Shape::circle({96, 106}, 9);
    // The chunk painted next covers the bone's upper end and leaves the knobs in view.
    c.outlined(bone, vertical(70, cream, 112, metal), line);
    const Shape chunk = Shape::ellipse({54, 56}, {36, 32}).rotated(35, {54, 56});
    c.outlined(chunk, Paint::radial({44, 44}, 48, hex(0xe87a5a), red_dark), line);
    c.stroke(Shape::ellipse({58, 60}, {20, 16}).rotated(35, {58, 60}) & chunk.grown(-8), 3, with_alpha(red_dark, 0.7f));
    shine(c, chunk.grown(-line), {40, 40}, {12, 8});
}

void medicine(Raster& c) {
    ground_shadow(c, 114, 32);
    const Vec2 mid{64, 64};
    const Shape pill = Shape::capsule({36, 64}, {92, 64}, 22).rotated(-40, mid);
    // The halves need different paints, so the outline is made by hand: the whole pill in ink,
    // then a shrunken pill over it in two parts.
    c.fill(pill, ink);
    const Shape inner = pill.grown(-line);
    // Turned by the same -40 degrees about the same point as the pill, so the cut runs square
    // across it. The ink bar further down uses the same turn to cover the seam.
    const Shape left_half = Shape::box({0, 0}, {64, 128}).rotated(-40, mid);
    c.fill(inner & left_half, horizontal(20, red, 64, hex(0xff8a7a)));
    c.fill(inner - left_half, horizontal(64, cream, 108, metal));
    c.fill(Shape::box({62, 0}, {66, 128}).rotated(-40, mid) & inner, ink);
    shine(c, inner, {50, 54}, {16, 6}, 0.5f);
    c.outlined(Shape::box({86, 16}, {94, 40}, 2) | Shape::box({78, 24}, {102, 32}, 2), white, 2.5f);
}

void machinery(Raster& c) {
    ground_shadow(c, 116, 34);
    const Vec2 mid{64, 62};
    Shape gear = Shape::circle(mid, 38);
    // Eight steps of 45 degrees close the circle. The upright tooth spans y = 14 to 34 while the
    // disc starts at 62 - 38 = 24, so it sinks 10 pixels in and the union gets one unbroken
    // outline.
    for (int i = 0; i < 8; ++i)
        gear = gear | Shape::box({54, 14}, {74, 34}, 4).rotated(static_cast<float>(i) * 45, mid);
    const Shape hole = Shape::circle(mid, 13);
    c.outlined(gear - hole, Paint::radial({52, 48}, 56, metal, metal_dark), line);
    c.stroke(Shape::circle(mid, 24), 3, with_alpha(ink, 0.5f));
    // The hole has to be cut from the highlight as well, since the ellipse reaches into it: (60,
    // 51) lies inside the ellipse but only 11.7 from the middle, and the hole's radius is 13.
    shine(c, gear.grown(-line) - hole, {50, 44}, {16, 10}, 0.4f);
}

void ingot(Raster& c) {
    ground_shadow(c, 110, 42);
    const Shape block = Shape::polygon({{30, 54}, {98, 54}, {114, 100}, {14, 100}});
    c.outlined(block, vertical(54, hull, 100, hull_dark), line);
    // The top face ends at y = 56, two pixels below the front's upper edge at 54, so painting it
    // second leaves no gap between them.
    c.outlined(Shape::polygon({{30, 56}, {98, 56}, {88, 34}, {40, 34}}), vertical(34, white, 56, hull_light), line);
    c.fill(Shape::polygon({{40, 62}, {60, 62}, {52, 92}, {28, 92}}), with_alpha(white, 0.3f));
}

// The three cans share their tin and differ by label and emblem.
template <class Emblem>
void can(Raster& c, Color label, Color label_dark, Emblem emblem) {
    ground_shadow(c, 116, 32);
    const Shape tin = Shape::box({34, 20}, {94, 112}, 10);
    c.outlined(tin, horizontal(34, metal_dark, 94, metal), line);
    const Shape band = Shape::box({34, 40}, {94, 94}) & tin.grown(-line + 1);
    c.fill(band, horizontal(34, label_dark, 94, label));
    // These two lines straddle the label's edges at y = 40 and 94 and hide where its colour stops.
    c.fill(Shape::box({34, 38}, {94, 42}) & tin, ink);
    c.fill(Shape::box({34, 92}, {94, 96}) & tin, ink);
    c.outlined(Shape::ellipse({64, 24}, {28, 8}), vertical(16, white, 32, metal), 3.5f);
    // Called after the label and lid but before the highlight, so the gloss passes over the
    // emblem. Emblems are laid out around (64, 67), the middle of the label.
    emblem(c);
    shine(c, tin.grown(-line), {46, 66}, {5, 36}, 0.35f);
}

void vegetable_can(Raster& c) {
    can(c, green, green_dark, [](Raster& k) {
        k.outlined(Shape::ellipse({58, 67}, {9, 16}).rotated(-30, {58, 67}), leaf, 3);
        k.outlined(Shape::ellipse({72, 67}, {9, 16}).rotated(30, {72, 67}), green, 3);
    });
}

void meat_can(Raster& c) {
    can(c, red, red_dark, [](Raster& k) {
        const Shape bone = Shape::capsule({52, 67}, {76, 67}, 5) | Shape::circle({50, 62}, 6) | Shape::circle({50, 72}, 6) |
                           Shape::circle({78, 62}, 6) | Shape::circle({78, 72}, 6);
        k.outlined(bone, cream, 3);
    });
}

void iron_can(Raster& c) {
    can(c, hull_mid, hull_shadow, [](Raster& k) {
        // A turn of 30 degrees puts corners at the left and right and flat sides at top and
        // bottom. The ink dot stands in for a hole without cutting one.
        k.outlined(regular_polygon({64, 67}, 16, 6, 30), vertical(51, metal, 83, metal_dark), 3);
        k.fill(Shape::circle({64, 67}, 5), ink);
    });
}

void super_can(Raster& c) {
    // The glow comes before can(), so it lies behind the tin. Its radius of 62 around the middle
    // just fits the 128-pixel canvas.
    glow(c, {64, 64}, 62, with_alpha(yellow, 0.45f));
    can(c, yellow, orange_dark, [](Raster& k) { k.outlined(star_shape({64, 67}, 20, 9, 5), vertical(47, white, 87, yellow), 3); });
    // With an outer radius of 9 these stay clear of the tin, which spans x = 34 to 94: the nearest
    // begins at 104 - 9 = 95.
    for (const Vec2 p : {Vec2{18, 26}, Vec2{108, 40}, Vec2{104, 100}})
        c.fill(star_shape(p, 9, 2.5f, 4), white);
}

void body_specimen(Raster& c) {
    ground_shadow(c, 118, 30);
    const Shape jar = Shape::box({36, 22}, {92, 112}, 16);
    c.outlined(jar, with_alpha(hex(0x9fe8d0), 0.55f), line);
    // Clipped to the inside of the jar, with its surface at y = 46, so the translucent glass above
    // stays empty up to the lid.
    const Shape liquid = Shape::box({36, 46}, {92, 112}, 16) & jar.grown(-line);
    c.fill(liquid, vertical(46, with_alpha(green, 0.8f), 112, with_alpha(green_dark, 0.9f)));
    const Shape creature = Shape::ellipse({64, 80}, {16, 18}) | Shape::circle({56, 64}, 8) | Shape::circle({72, 64}, 8);
    c.fill(creature, with_alpha(ink, 0.75f));
    c.fill(Shape::circle({58, 66}, 2.5f) | Shape::circle({70, 66}, 2.5f), with_alpha(yellow, 0.9f));
    c.outlined(Shape::box({30, 12}, {98, 28}, 5), vertical(12, metal, 28, metal_dark), line);
    for (const Vec2 p : {Vec2{48, 56}, Vec2{80, 92}, Vec2{76, 54}}) c.fill(Shape::circle(p, 3), with_alpha(white, 0.6f));
    shine(c, jar.grown(-line), {46, 60}, {5, 30}, 0.4f);
}

void egg(Raster& c) {
    ground_shadow(c, 116, 30);
    const Shape shell = egg_shape({64, 68}, {34, 46});
    c.outlined(shell, Paint::radial({52, 52}, 60, cream, hex(0xe8c99a)), line);
    for (const Vec2 p : {Vec2{76, 50}, Vec2{52, 88}, Vec2{80, 84}, Vec2{60, 64}})
        c.fill(Shape::circle(p, 5) & shell.grown(-line), with_alpha(brown, 0.45f));
    shine(c, shell.grown(-line), {50, 46}, {10, 16});
}

void gene_egg(Raster& c) {
    glow(c, {64, 68}, 60, with_alpha(purple, 0.5f));
    ground_shadow(c, 116, 30);
    const Shape shell = egg_shape({64, 68}, {34, 46});
    c.outlined(shell, Paint::radial({52, 52}, 60, hex(0xcfb4ff), purple_dark), line);
    const Shape inside = shell.grown(-line - 2);
    // Two strands of a helix with their rungs.
    for (int i = 0; i < 9; ++i) {
        // Nine rungs run from y = 34 to 102 while the phase grows to 6.4, about one full turn. At
        // i = 2 the sine is nearly 1, so the beads sit near x = 78 and 50; at i = 4 they almost
        // meet at 64. The rung is painted first so that the beads cover its ends.
        const float y = 34 + static_cast<float>(i) * 8.5f;
        const float phase = static_cast<float>(i) * 0.8f;
        const float x1 = 64 + std::sin(phase) * 14, x2 = 64 - std::sin(phase) * 14;
        c.fill(Shape::capsule({x1, y}, {x2, y}, 1.6f) & inside, with_alpha(white, 0.55f));
        c.fill(Shape::circle({x1, y}, 4) & inside, cyan);
        c.fill(Shape::circle({x2, y}, 4) & inside, pink);
    }
    shine(c, shell.grown(-line), {50, 46}, {9, 14}, 0.5f);
}

void gem(Raster& c) {
    glow(c, {64, 62}, 58, with_alpha(pink, 0.45f));
    ground_shadow(c, 116, 28);
    const Shape stone = Shape::polygon({{40, 30}, {88, 30}, {108, 52}, {64, 108}, {20, 52}});
    c.outlined(stone, vertical(30, hex(0xffc4dc), 108, hex(0xc23d7c)), line);
    const Shape inside = stone.grown(-line);
    // The facets are translucent white or ink over the stone's gradient, so its colour still shows
    // through. Each is clipped to the shrunken stone to leave the outline untouched, while the
    // sparkle at the end is left unclipped and may stick out.
    c.fill(Shape::polygon({{20, 52}, {108, 52}, {104, 58}, {24, 58}}) & inside, with_alpha(white, 0.45f));
    c.fill(Shape::polygon({{48, 34}, {64, 52}, {80, 34}}) & inside, with_alpha(white, 0.5f));
    c.fill(Shape::polygon({{40, 56}, {64, 56}, {64, 104}}) & inside, with_alpha(white, 0.25f));
    c.fill(Shape::polygon({{88, 56}, {104, 56}, {64, 104}}) & inside, with_alpha(ink, 0.2f));
    c.fill(star_shape({96, 26}, 12, 3, 4), white);
}

}  // namespace

platform::Bitmap paint_item_icon(Material_type kind) {
    Raster c(item_icon_pixels, item_icon_pixels);
    switch (kind) {
        case Material_type::Null:
            return {};
        case Material_type::电池: battery(c); break;
        case Material_type::像菜的东西: vegetable(c); break;
        case Material_type::初级燃料: barrel(c, brown, brown_dark, ink); break;
        case Material_type::精炼燃料: canister(c); break;
        case Material_type::像肉的东西: meat(c); break;
        case Material_type::似乎是药的东西: medicine(c); break;
        case Material_type::像机器的东西: machinery(c); break;
        case Material_type::类金属: ingot(c); break;
        case Material_type::素罐头: vegetable_can(c); break;
        case Material_type::肉罐头: meat_can(c); break;
        case Material_type::铁罐头: iron_can(c); break;
        case Material_type::超级罐头: super_can(c); break;
        case Material_type::尸体: body_specimen(c); break;
        case Material_type::卵: egg(c); break;
        case Material_type::基因卵: gene_egg(c); break;
        case Material_type::珍质: gem(c); break;
        default:
            return {};
    }
    return c.image({0.5f, 0.5f}, item_icon_pixels_per_unit);
}

platform::Sprite_Id item_icon(platform::Sprite_Registry& sprites, Material_type kind) {
    if (kind == Material_type::Null || !enum_valid(kind, static_cast<int32_t>(kind))) return platform::no_sprite;
    // The lambda holds its own copy of kind, so it does not depend on this call's parameter. A new
    // enumerator also needs a case in paint_item_icon, or its painter returns an empty bitmap.
    return sprites.add("item/" + std::to_string(static_cast<int32_t>(kind)), [kind] { return paint_item_icon(kind); });
}

}  // namespace art
