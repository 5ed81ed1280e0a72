/*
 * Builds the enemies' figures from simple shapes and paints each as two pictures, a pale body and
 * an ink outline with its details. A figure number picks a builder, which returns its shapes on a
 * square canvas of 200 with y running down; the painters scale these to the picture's size. Both
 * pictures have the same size, pivot and resolution, so they fit when laid at one place. The
 * sprite functions register painters under keys made from the number, and the combined sprite is
 * composed from the other two.
 */
#include "art/enemy_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/figure_art.h"
#include "art/motifs.h"
#include "art/raster.h"

namespace art {
namespace {

using namespace palette;
// The figures are drawn on a canvas of 200 and painted at the picture's size.
constexpr float S = 200;
// 140 / 200 = 0.7 pixels to a canvas unit. Shapes and line widths must both be multiplied by it,
// or the ink would grow thick or thin against the figure when enemy_pixels changes.
constexpr float to_picture = enemy_pixels / S;
constexpr float ink_line = 5;
// 70 pixels to a world unit, which makes 100 canvas units one world unit.
constexpr float pixels_per_unit = enemy_pixels / 2.0f;  // two world units square

// A figure: the silhouette that takes the tint, and the ink marks over it.
struct Figure {
    // Filled for the body picture and stroked for the outline picture, so the two edges agree.
    // Marks and lines go into the outline picture only and thus keep their ink when the body is
    // tinted.
    Shape body;
    std::vector<Shape> marks;      // filled in ink (eyes, mouths, seams)
    std::vector<Shape> lines;      // stroked in ink
};

Shape eye(Vec2 at, float r) { return Shape::circle(at, r); }

// Limbs are mirrored about x = 100, the column that lands on the picture's pivot: the arms start
// at 70 and 130. The mouth is a box only 2 units high, so that stroking it reads as one line.
Figure humanoid() {
    Shape body = Shape::circle({100, 42}, 26) | Shape::capsule({100, 80}, {100, 128}, 26) |
                 Shape::capsule({70, 84}, {52, 130}, 9) | Shape::capsule({130, 84}, {148, 130}, 9) |
                 Shape::capsule({88, 140}, {84, 190}, 11) | Shape::capsule({112, 140}, {116, 190}, 11);
    return {body, {Shape::ellipse({90, 40}, {6, 9}), Shape::ellipse({110, 40}, {6, 9})}, {Shape::box({92, 56}, {108, 58})}};
}

Figure spore() {
    // A drifting cluster of pods, bumpy, trailing roots.
    Shape body = Shape::circle({82, 104}, 46) | Shape::circle({146, 70}, 28) | Shape::circle({142, 150}, 26);
    // Seven bumps centred on the rim of the large pod, so each stands out by its radius of 9.
    // Steps of 0.9 radians end at 5.4, which leaves a last gap of about 0.88 and so an almost even
    // ring.
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        body = body | Shape::circle({82 + 46 * std::cos(a), 104 + 46 * std::sin(a)}, 9);
    }
    body = body | Shape::capsule({70, 150}, {56, 194}, 5) | Shape::capsule({94, 150}, {104, 194}, 5);
    return {body, {eye({68, 98}, 7), eye({96, 98}, 7), eye({146, 70}, 5), eye({142, 150}, 5)},
            {Shape::circle({146, 70}, 16), Shape::circle({142, 150}, 14)}};
}

Figure inorganic() {
    Shape body = Shape::polygon({{100, 12}, {128, 70}, {112, 192}, {88, 192}, {72, 70}}) |
                 Shape::polygon({{48, 70}, {70, 110}, {66, 192}, {40, 192}, {34, 110}}) |
                 Shape::polygon({{156, 58}, {170, 104}, {162, 192}, {136, 192}, {136, 100}});
    // A capsule of radius 0.5 is the way to get a plain line here: its two sides lie 0.7 pixels
    // apart, and the stroke of 2.1 pixels closes over them. Other figures draw their seams and
    // creases the same way.
    return {body, {eye({92, 96}, 5), eye({108, 96}, 5)}, {Shape::capsule({100, 20}, {100, 180}, 0.5f)}};
}

Figure nebula() {
    Shape body = Shape::ellipse({100, 100}, {60, 40}) | Shape::ellipse({64, 80}, {34, 26}) |
                 Shape::ellipse({140, 76}, {30, 24}) | Shape::ellipse({84, 140}, {26, 30}) |
                 Shape::ellipse({126, 150}, {20, 36});
    return {body, {star_shape({100, 96}, 22, 9, 4), eye({78, 84}, 5), eye({124, 84}, 5)}, {}};
}

Figure machine() {
    Shape body = Shape::box({56, 40}, {144, 104}, 8) | Shape::box({46, 106}, {154, 160}, 10) |
                 Shape::capsule({100, 40}, {100, 14}, 3) | Shape::circle({100, 12}, 8) |
                 Shape::box({40, 160}, {160, 192}, 14);
    // The marks are two window eyes and a mouth slot; the lines are three wheels, centred at y =
    // 176, halfway down the lowest box, which runs from 160 to 192.
    return {body,
            {Shape::box({70, 58}, {90, 76}, 3), Shape::box({110, 58}, {130, 76}, 3), Shape::box({76, 88}, {124, 94})},
            {Shape::circle({64, 176}, 10), Shape::circle({100, 176}, 10), Shape::circle({136, 176}, 10)}};
}

Figure plush() {
    Shape body = star_shape({100, 112}, 80, 66, 18) | Shape::polygon({{44, 64}, {58, 14}, {84, 50}}) |
                 Shape::polygon({{156, 64}, {142, 14}, {116, 50}});
    return {body, {eye({78, 104}, 10), eye({122, 104}, 10), Shape::ellipse({100, 132}, {8, 5})}, {}};
}

// Faces left and hangs in the air: its lowest point is at y = 160, which leaves 40 canvas units,
// or 0.4 world units, between it and the pivot at the picture's bottom.
Figure deep_crier() {
    Shape body = Shape::ellipse({92, 110}, {76, 50}) | Shape::polygon({{160, 110}, {196, 70}, {196, 150}}) |
                 Shape::polygon({{80, 60}, {110, 30}, {116, 66}});
    // Reaches x = 14 where the body's edge is at about 19. Marks are not clipped to the body, so
    // the mouth breaks through the outline at the front.
    Shape mouth = Shape::ellipse({40, 124}, {26, 16});
    return {body, {mouth, eye({60, 92}, 8)}, {Shape::capsule({90, 130}, {130, 130}, 0.5f), Shape::capsule({96, 140}, {124, 140}, 0.5f)}};
}

Figure brain_vat() {
    Shape jar = Shape::circle({100, 76}, 60) | Shape::box({84, 130}, {116, 170}) |
                Shape::polygon({{56, 194}, {144, 194}, {124, 166}, {76, 166}});
    // The only figure without marks: its whole inside is drawn with the thinner, softer lines.
    return {jar,
            {},
            {Shape::ellipse({100, 84}, {36, 28}), Shape::capsule({100, 58}, {100, 110}, 0.5f),
             Shape::capsule({76, 80}, {90, 96}, 0.5f), Shape::capsule({124, 80}, {110, 96}, 0.5f),
             Shape::capsule({100, 112}, {100, 166}, 2), Shape::capsule({60, 40}, {74, 30}, 0.5f)}};
}

Figure hive() {
    Shape body = regular_polygon({100, 60}, 34, 6, 30);
    for (Vec2 c : std::vector<Vec2>{{66, 118}, {134, 118}, {100, 176}, {46, 170}, {154, 170}})
        body = body | regular_polygon(c, 34, 6, 30);
    return {body, {eye({88, 58}, 6), eye({112, 58}, 6)},
            {regular_polygon({66, 118}, 18, 6, 30), regular_polygon({134, 118}, 18, 6, 30), regular_polygon({100, 176}, 18, 6, 30)}};
}

Figure tentacle() {
    Shape body = Shape::ellipse({100, 64}, {56, 50});
    const float feet[] = {40, 76, 124, 160};
    // Each limb starts at 0.4 of its foot's distance from the middle, so the limbs fan out: the
    // foot at 40 hangs from x = 76, the one at 160 from x = 124.
    for (float x : feet) body = body | Shape::capsule({100 + (x - 100) * 0.4f, 100}, {x, 188}, 10);
    return {body, {eye({80, 64}, 12), eye({120, 64}, 12)}, {Shape::circle({80, 64}, 16), Shape::circle({120, 64}, 16)}};
}

Figure ancient() {
    Shape body = Shape::polygon({{70, 190}, {78, 30}, {100, 8}, {122, 30}, {130, 190}}) | Shape::box({56, 150}, {144, 194}, 4) |
                 Shape::box({46, 84}, {154, 100}, 3);
    return {body, {Shape::polygon({{100, 44}, {116, 60}, {100, 76}, {84, 60}})},
            {Shape::box({82, 120}, {118, 122}), Shape::box({82, 134}, {118, 136})}};
}

Figure evil() {
    Shape body = Shape::circle({100, 96}, 54) | Shape::polygon({{56, 70}, {30, 8}, {82, 50}}) |
                 Shape::polygon({{144, 70}, {170, 8}, {118, 50}}) | Shape::polygon({{70, 140}, {130, 140}, {100, 196}});
    return {body, {Shape::polygon({{70, 88}, {94, 98}, {72, 104}}), Shape::polygon({{130, 88}, {106, 98}, {128, 104}}),
                   Shape::polygon({{78, 124}, {122, 124}, {100, 136}})}, {}};
}

Figure scaled() {
    Shape body = Shape::ellipse({96, 124}, {62, 30}) | Shape::ellipse({160, 106}, {28, 20}) |
                 Shape::polygon({{38, 124}, {2, 160}, {44, 140}}) | Shape::capsule({70, 140}, {64, 190}, 9) |
                 Shape::capsule({122, 140}, {128, 190}, 9);
    return {body, {eye({166, 100}, 5)},
            {Shape::circle({80, 116}, 8), Shape::circle({100, 112}, 8), Shape::circle({120, 116}, 8),
             Shape::circle({90, 132}, 8), Shape::circle({110, 132}, 8)}};
}

Figure thousand_victories() {
    Shape crown = Shape::polygon({{62, 40}, {70, 6}, {84, 28}, {100, 2}, {116, 28}, {130, 6}, {138, 40}});
    Shape body = crown | Shape::circle({100, 60}, 30) | Shape::polygon({{40, 96}, {160, 96}, {144, 192}, {56, 192}}) |
                 Shape::circle({40, 104}, 18) | Shape::circle({160, 104}, 18);
    // The thin box lies on y = 40, the crown's lower edge, and draws its band. The crown itself is
    // part of the body and takes the tint with it.
    return {body, {eye({90, 60}, 5), eye({110, 60}, 5), star_shape({100, 136}, 18, 8, 5)},
            {Shape::box({62, 38}, {138, 42})}};
}

Figure veggie_dog() {
    // Each ear turns about its own centre, so the angle tilts it without moving it away from the
    // head.
    Shape body = Shape::ellipse({92, 130}, {52, 32}) | Shape::circle({148, 96}, 28) |
                 Shape::ellipse({134, 58}, {10, 26}).rotated(-25, {134, 58}) |
                 Shape::ellipse({164, 58}, {10, 26}).rotated(25, {164, 58}) |
                 Shape::capsule({60, 150}, {58, 190}, 9) | Shape::capsule({120, 150}, {122, 190}, 9) |
                 Shape::capsule({42, 120}, {18, 96}, 7);
    return {body, {eye({142, 92}, 5), eye({160, 92}, 5), Shape::circle({174, 104}, 5)},
            {Shape::capsule({134, 40}, {134, 74}, 0.5f), Shape::capsule({164, 40}, {164, 74}, 0.5f)}};
}

Figure true_flavour() {
    Shape body = egg_shape({100, 130}, {66, 58}) | Shape::polygon({{80, 78}, {100, 30}, {120, 78}}) |
                 Shape::capsule({72, 180}, {66, 196}, 9) | Shape::capsule({128, 180}, {134, 196}, 9);
    return {body, {eye({82, 128}, 7), eye({118, 128}, 7), Shape::ellipse({100, 152}, {12, 6})},
            {Shape::capsule({64, 100}, {84, 90}, 0.5f), Shape::capsule({136, 100}, {116, 90}, 0.5f),
             Shape::capsule({100, 78}, {100, 106}, 0.5f)}};
}

// The case numbers are the enemy table's figure numbers and part of the sprite keys, so changing
// their order gives existing enemies another look.
Figure figure(int n) {
    switch (n) {
        case 0: return humanoid();
        case 1: return spore();
        case 2: return inorganic();
        case 3: return nebula();
        case 4: return machine();
        case 5: return plush();
        case 6: return deep_crier();
        case 7: return brain_vat();
        case 8: return hive();
        case 9: return tentacle();
        case 10: return ancient();
        case 11: return evil();
        case 12: return scaled();
        case 13: return thousand_victories();
        case 14: return veggie_dog();
        // Stands for figure 15 alone, since callers check the range first. If enemy_figure_count
        // grows without a new case here, the added numbers draw this figure too.
        default: return true_flavour();
    }
}

bool in_range(int n) { return n >= 0 && n < enemy_figure_count; }

}  // namespace

platform::Bitmap paint_enemy_body(int n) {
    if (!in_range(n)) return {};
    Raster c(enemy_pixels, enemy_pixels);
    // Pale so the tint decides the colour; darker below for volume.
    c.fill(figure(n).body.scaled(to_picture), Paint::linear({0, 0}, white, {0, static_cast<float>(enemy_pixels)}, hex(0xb9bcc8)));
    // The pivot is the middle of the bottom edge, so an enemy's position is the ground under it.
    // The outline must use the same pivot and scale, or it would slide off its body.
    return c.image({0.5f, 0.0f}, pixels_per_unit);
}

platform::Bitmap paint_enemy_outline(int n) {
    if (!in_range(n)) return {};
    const Figure f = figure(n);
    Raster c(enemy_pixels, enemy_pixels);
    // Order matters from here: silhouette, then lines, then marks, so solid ink such as an eye
    // covers any line that crosses it. Widths come to 3.5 pixels for the silhouette and 2.1 for
    // the lines.
    c.stroke(f.body.scaled(to_picture), ink_line * to_picture, ink);
    for (const Shape& line : f.lines) c.stroke(line.scaled(to_picture), 3 * to_picture, ink_soft);
    for (const Shape& mark : f.marks) c.fill(mark.scaled(to_picture), ink);
    return c.image({0.5f, 0.0f}, pixels_per_unit);
}

platform::Sprite_Id enemy_body(platform::Sprite_Registry& sprites, int n) {
    if (!in_range(n)) return platform::no_sprite;
    // The number is captured by value, because the painter may run after this call has returned.
    return sprites.add("enemy/" + std::to_string(n) + "/body", [n] { return paint_enemy_body(n); });
}

platform::Sprite_Id enemy_outline(platform::Sprite_Registry& sprites, int n) {
    if (!in_range(n)) return platform::no_sprite;
    return sprites.add("enemy/" + std::to_string(n) + "/outline", [n] { return paint_enemy_outline(n); });
}

platform::Sprite_Id enemy_figure(platform::Sprite_Registry& sprites, int n) {
    if (!in_range(n)) return platform::no_sprite;
    // At the parts' own resolution, so that composing copies their pixels.
    Figure_Layer body, outline;
    body.sprite = enemy_body(sprites, n);
    outline.sprite = enemy_outline(sprites, n);
    // Body first, as layers go from back to front. Both keep the default place, turn and scale, so
    // their pivots meet at the figure's origin.
    return figure_sprite(sprites, {body, outline}, pixels_per_unit);
}

}  // namespace art
