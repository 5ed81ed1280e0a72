/*
 * Paints the four pictures of the meteor bay and registers them as sprites. paint_stone() picks
 * between boulder(), which draws one set of proportions at any scale, and hole(), which draws an
 * opening onto space. Each drawing call covers what lies under it, so the order of the calls
 * decides what stays visible.
 */
#include "art/stone_art.h"

#include <iterator>
#include <string>

#include "art/motifs.h"
#include "art/raster.h"

namespace art {
namespace {

using namespace palette;
constexpr float line = 4;
constexpr float W = stone_width, H = stone_height;

constexpr Color rock_light = hex(0x8c7b6e);
constexpr Color rock = hex(0x5f5049);
constexpr Color rock_dark = hex(0x3b302d);
constexpr Color ember = hex(0xff7a3c);

Paint rock_paint(float top, float bottom) { return Paint::linear({0, top}, rock_light, {0, bottom}, rock_dark); }

// A lumpy boulder of `scale` of the whole one, centred on x and resting on the
// picture's bottom edge (the bay's floor), glowing where it burnt in.
void boulder(Raster& c, float x, float scale) {
    // The body and craters are laid out in fractions of r, while the outline and fissure keep
    // their pixel widths at any scale.
    const float r = 95 * scale;
    // The lowest vertex lies 0.8 r below the centre, which leaves one line width under it: at
    // scale 1 the centre is at 220 - 4 - 76 = 140 and that vertex at 216.
    const Vec2 center{x, H - line - r * 0.8f};
    const Shape body = Shape::polygon({{center.x - r, center.y + r * 0.2f},
                                       {center.x - r * 0.7f, center.y - r * 0.6f},
                                       {center.x - r * 0.1f, center.y - r * 0.85f},
                                       {center.x + r * 0.65f, center.y - r * 0.6f},
                                       {center.x + r, center.y + r * 0.05f},
                                       {center.x + r * 0.7f, center.y + r * 0.75f},
                                       {center.x - r * 0.55f, center.y + r * 0.8f}});
    // Goes down before the body, which then hides all but the part reaching past its edge.
    glow(c, center, r * 1.25f, with_alpha(ember, 0.35f));
    c.outlined(body, rock_paint(center.y - r, center.y + r), line);
    for (const Vec2 crater : {Vec2{-0.35f, -0.2f}, Vec2{0.3f, 0.15f}, Vec2{-0.05f, 0.45f}}) {
        const Vec2 at{center.x + crater.x * r, center.y + crater.y * r};
        c.fill(Shape::circle(at, r * 0.16f), rock_dark);
        // Shifted by only 0.03 r, the smaller disc stays inside the dark one and leaves its rim
        // wider at the lower right.
        c.fill(Shape::circle({at.x - r * 0.03f, at.y - r * 0.03f}, r * 0.1f), rock);
    }
    // A jagged fissure from the top edge, clear of the craters: a straight slash
    // between them read as a percent sign.
    const Vec2 fissure[] = {{0.12f, -0.72f}, {0.0f, -0.52f}, {0.16f, -0.36f}, {0.04f, -0.1f}};
    for (size_t i = 0; i + 1 < std::size(fissure); ++i)
        c.fill(Shape::capsule({center.x + fissure[i].x * r, center.y + fissure[i].y * r},
                              {center.x + fissure[i + 1].x * r, center.y + fissure[i + 1].y * r}, 1.5f),
               with_alpha(ember, 0.85f));
}

// Torn plating round a dark opening onto space.
void hole(Raster& c) {
    const Vec2 center{W / 2, H / 2 + 10};
    const Shape torn = star_shape(center, 100, 72, 11, 8);
    c.outlined(torn, Paint::linear({0, 0}, hull_mid, {0, H}, hull_shadow), line);
    const Shape opening = star_shape(center, 74, 56, 9, 20);
    c.fill(opening, Paint::linear({0, center.y - 74}, space, {0, center.y + 74}, space_deep));
    for (const Vec2 at : {Vec2{-30, -20}, Vec2{25, 10}, Vec2{-5, 35}, Vec2{40, -30}})
        c.fill(Shape::circle({center.x + at.x, center.y + at.y}, 2.5f), star);
    c.stroke(opening, 3, ink);
}

}  // namespace

platform::Bitmap paint_stone(Stone_Picture picture) {
    Raster c(stone_width, stone_height);
    switch (picture) {
        case Stone_Picture::whole: boulder(c, W / 2, 1); break;
        case Stone_Picture::half:
            // The two overlap slightly: the larger spans x 38 to 162, and the smaller, painted
            // over it, 157 to 223.
            boulder(c, W / 2 - 30, 0.65f);
            boulder(c, W / 2 + 60, 0.35f);
            break;
        case Stone_Picture::small: boulder(c, W / 2, 0.4f); break;
        case Stone_Picture::hole: hole(c); break;
    }
    return c.image({0.5f, 0.0f});
}

platform::Sprite_Id stone_sprite(platform::Sprite_Registry& sprites, Stone_Picture picture) {
    // The number is the enumerator's position, so hole is "stone/3" and reordering the enum
    // renames the sprites.
    return sprites.add("stone/" + std::to_string(static_cast<int>(picture)), [picture] { return paint_stone(picture); });
}

}  // namespace art
