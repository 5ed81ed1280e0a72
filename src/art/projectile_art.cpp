/*
 * Paints the battle's projectiles, each as a stack of layers on its own square raster, and offers
 * them to the sprite registry. One table, form(), ties a picture value to its name, painter, scale
 * and pivot; both public functions read it, so the registered name and the picture stay in step.
 * The painters share no state. They record their layers from back to front, any glow first, and
 * paint_projectile turns the result into a bitmap.
 */
#include "art/projectile_art.h"

#include <string>

#include "art/motifs.h"

namespace art {
namespace {

using namespace palette;
constexpr float S = projectile_pixels;
// Outline width in pixels. The boulder also insets its cracks and shine by it, which keeps them on
// the painted inside and off the ink.
constexpr float line = 4;

// A rough boulder with two cracks; the magic one glows violet.
void boulder(Raster& c, bool magic) {
    if (magic) glow(c, {S / 2, S / 2}, 46, with_alpha(purple, 0.8f));
    const Shape rock = regular_polygon({S / 2, S / 2}, 30, 7, 12) | Shape::circle({42, 44}, 22);
    c.outlined(rock, Paint::radial({38, 36}, 44, magic ? hex(0xc9b3f0) : hull, magic ? purple_dark : hull_shadow),
               line);
    for (const Shape& crack : {Shape::capsule({40, 52}, {54, 60}, 1.5f), Shape::capsule({58, 34}, {64, 46}, 1.5f)})
        c.fill(crack & rock.grown(-line), with_alpha(ink, 0.6f));
    shine(c, rock.grown(-line), {38, 36}, {9, 6});
}

// A ring of light around a bright core.
void wave(Raster& c) {
    glow(c, {S / 2, S / 2}, 46, with_alpha(cyan, 0.7f));
    c.stroke(Shape::circle({S / 2, S / 2}, 30), 8, with_alpha(cyan, 0.9f));
    c.stroke(Shape::ellipse({S / 2, S / 2}, {30, 14}).rotated(30, {S / 2, S / 2}), 4, with_alpha(white, 0.8f));
    c.fill(Shape::circle({S / 2, S / 2}, 13), Paint::radial({S / 2, S / 2}, 13, white, blue));
}

void star(Raster& c) {
    glow(c, {S / 2, S / 2}, 46, with_alpha(orange, 0.8f));
    c.outlined(star_shape({S / 2, S / 2}, 34, 15, 5), Paint::radial({S / 2, 40}, 36, cream, yellow_dark), line);
    c.fill(star_shape({S / 2, S / 2}, 14, 6, 5), with_alpha(white, 0.8f));
}

// A bolt falling onto a splash, in a tall picture.
void strike(Raster& c) {
    glow(c, {S / 2, S - 14}, 30, with_alpha(star_blue, 0.9f));
    // Both ends of the gradient have x 0, so the colour depends on the height alone.
    c.outlined(bolt_shape({S / 2 - 22, 2}, {S / 2 + 22, S - 8}), Paint::linear({0, 0}, white, {0, S}, yellow), 3);
    c.fill(Shape::ellipse({S / 2, S - 10}, {26, 6}), with_alpha(cyan, 0.7f));
}

// A heart closed by a padlock's shackle.
void pin(Raster& c) {
    glow(c, {S / 2, 58}, 40, with_alpha(pink, 0.6f));
    const Shape heart = Shape::circle({36, 48}, 16) | Shape::circle({60, 48}, 16) |
                        Shape::polygon({{21, 54}, {75, 54}, {S / 2, 86}});
    // The box cuts the capsule off at y 34 and reaches down to 60, past the capsule's end at 58,
    // so only the arch is left to stroke. The heart comes later and overlaps the arch's feet.
    c.stroke(Shape::capsule({S / 2, 20}, {S / 2, 44}, 14) - Shape::box({S / 2 - 30, 34}, {S / 2 + 30, 60}), 6,
             metal);
    c.outlined(heart, Paint::radial({40, 44}, 44, pink, red_dark), line);
    c.fill(Shape::circle({S / 2, 60}, 5) | Shape::box({S / 2 - 2, 60}, {S / 2 + 2, 72}), ink);
}

struct Picture_Form {
    const char* name;
    // A plain function pointer, so a lambda given here must capture nothing.
    void (*paint)(Raster&);
    // Sets the size on the field: 96 pixels at 150 to the unit are 0.64 units across, at 48 they
    // are 2.
    float pixels_per_unit;
    platform::Vec2 pivot;
};

Picture_Form form(Projectile_Picture picture) {
    switch (picture) {
        case Projectile_Picture::lob: return {"lob", [](Raster& c) { boulder(c, false); }, 150, {0.5f, 0.5f}};
        case Projectile_Picture::magic_lob: return {"magic_lob", [](Raster& c) { boulder(c, true); }, 150, {0.5f, 0.5f}};
        case Projectile_Picture::wave: return {"wave", wave, 110, {0.5f, 0.5f}};
        case Projectile_Picture::star: return {"star", star, 128, {0.5f, 0.5f}};
        // The strike's foot is its aim point.
        case Projectile_Picture::strike: return {"strike", strike, 48, {0.5f, 0.1f}};
        case Projectile_Picture::pin: return {"pin", pin, 120, {0.5f, 0.5f}};
    }
    // Reached only by a value outside the enumeration; the null painter makes paint_projectile
    // return an empty bitmap.
    return {"", nullptr, 100, {0.5f, 0.5f}};
}

}  // namespace

platform::Bitmap paint_projectile(Projectile_Picture picture) {
    const Picture_Form f = form(picture);
    if (!f.paint) return {};
    Raster c(projectile_pixels, projectile_pixels);
    f.paint(c);
    return c.image(f.pivot, f.pixels_per_unit);
}

platform::Sprite_Id projectile_sprite(platform::Sprite_Registry& sprites, Projectile_Picture picture) {
    // The picture is captured by value, so the painter does not depend on this call's arguments
    // still being there.
    return sprites.add(std::string("battle/shot/") + form(picture).name, [picture] { return paint_projectile(picture); });
}

}  // namespace art
