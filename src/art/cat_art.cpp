/*
 * Paints a cat's parts, coat markings and accessories, the power bar and the sleeping cat. For a
 * part, cat_part_size gives the size in units, canvas_of turns it into pixels and shape_of builds
 * the silhouette on that canvas; fill, outline, shadow and marking all draw from that silhouette,
 * so they line up when stacked. The functions that end in _sprite only build a key and hand the
 * registry a painter with copies of its arguments. Pixel y runs downwards.
 */
#include "art/cat_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/motifs.h"

namespace art {
namespace {

using namespace palette;
constexpr float ppu = cat_pixels_per_unit;
constexpr float margin = 6;  // pixels around a part for its outline
constexpr float line = 3.5f;

// A part's canvas: its size in pixels and where its shape sits on it.
struct Canvas {
    int w, h;
};

Canvas canvas_of(Cat_Part part, const Cat_Shape_Art& s) {
    const platform::Vec2 size = cat_part_size(part, s);
    return {static_cast<int>(std::ceil(size.x * ppu + 2 * margin)), static_cast<int>(std::ceil(size.y * ppu + 2 * margin))};
}

// The cat faces right: muzzle, front paw and eyes lean that way.
Shape shape_of(Cat_Part part, const Cat_Shape_Art& s, Canvas c) {
    const float cx = c.w / 2.0f, cy = c.h / 2.0f;
    switch (part) {
        case Cat_Part::head: {
            // s.c puffs out the cheeks: it enlarges two circles low on either side and moves the
            // skull left by half of it. At zero only the skull and the muzzle, the last ellipse,
            // remain.
            const float rx = s.a * ppu / 2, ry = s.b * ppu / 2, cheek = s.c * ppu;
            Shape head = Shape::ellipse({cx - cheek / 2, cy}, {rx, ry});
            if (cheek > 0)
                head = head | Shape::circle({cx - cheek / 2 - rx * 0.55f, cy + ry * 0.35f}, ry * 0.45f + cheek) |
                       Shape::circle({cx - cheek / 2 + rx * 0.55f, cy + ry * 0.35f}, ry * 0.45f + cheek);
            return head | Shape::ellipse({cx + rx * 0.55f, cy + ry * 0.35f}, {rx * 0.38f, ry * 0.3f});
        }
        case Cat_Part::ears: {
            // The tip is lowered by round, the same amount that grown adds back, so a rounder ear
            // stays about as tall. side mirrors the offset, the lean and the turn, which goes
            // about the middle of the ear's base so that the base stays in place.
            const float w = s.a * ppu, h = s.b * ppu, round = s.d * w * 0.25f;
            auto ear = [&](int side) {
                const float base = cx + static_cast<float>(side) * w * 0.75f;
                return Shape::polygon({{base - w / 2, cy + h / 2},
                                       {base + w / 2, cy + h / 2},
                                       {base + static_cast<float>(side) * w * 0.1f, cy - h / 2 + round}})
                    .grown(round)
                    .rotated(static_cast<float>(side) * s.c, {base, cy + h / 2});
            };
            return ear(-1) | ear(1);
        }
        case Cat_Part::body: {
            // The belly takes its room from the main oval, whose top stays at cy - ry. With ry =
            // 40 and belly = 10 the oval runs from cy - 40 to cy + 30, and the lower ellipse
            // bulges down to cy + 33.
            const float rx = s.a * ppu / 2, ry = s.b * ppu / 2, belly = s.c * ppu;
            Shape body = Shape::ellipse({cx, cy - belly / 2}, {rx, ry - belly / 2});
            if (belly > 0) body = body | Shape::ellipse({cx, cy + ry * 0.25f}, {rx * 0.7f, ry * 0.45f + belly / 2});
            return body;
        }
        case Cat_Part::tail: {
            // From the root (bottom right) up and back, bending over as it curls.
            const float length = s.a * ppu, thick = s.b * ppu / 2, curl = s.c;
            Vec2 p{cx + length * 0.3f, cy + length * 0.35f};
            float angle = -2.2f;  // up and to the left
            Shape tail = Shape::circle(p, thick);
            const int pieces = 8;
            // Each capsule starts where the last one ended, so the chain has no gaps. The angle
            // changes after each piece: a curl of 1 turns it from -2.2 to 0.25 by the eighth, and
            // a curl of 0 keeps the tail straight. The radius narrows to about 0.69 of thick.
            for (int i = 0; i < pieces; ++i) {
                const Vec2 next{p.x + std::cos(angle) * length / pieces, p.y + std::sin(angle) * length / pieces};
                const float r = thick * (1 - 0.35f * static_cast<float>(i) / pieces);
                tail = tail | Shape::capsule(p, next, r);
                p = next;
                angle += curl * 0.35f;
            }
            return tail;
        }
        case Cat_Part::eyes: {
            // s.d selects the eye: 1 is a flattened, slanted oval, 2 a circle with its top cut off
            // like a lid, and other values a full circle. The offset of 1.3 radii is repeated in
            // paint_cat_part for the pupils, so change both together.
            const float r = s.a * ppu;
            auto eye = [&](float dx) {
                Shape one = s.d == 1 ? Shape::ellipse({cx + dx, cy}, {r * 1.15f, r * 0.7f}).rotated(-12, {cx + dx, cy})
                                     : Shape::circle({cx + dx, cy}, r);
                if (s.d == 2) one = one & Shape::box({cx + dx - 2 * r, cy - r * 0.2f}, {cx + dx + 2 * r, cy + 2 * r});
                return one;
            };
            return eye(-r * 1.3f) | eye(r * 1.3f);
        }
        case Cat_Part::paw:
        default: {
            const float r = s.a * ppu;
            return Shape::capsule({cx, cy - r * 0.6f}, {cx + r * 0.2f, cy + r * 0.6f}, r * 0.75f);
        }
    }
}

platform::Bitmap finish(const Raster& r) { return r.image({0.5f, 0.5f}, ppu); }

// Deterministic scatter for spots: the same shape always gets the same spots.
float hash01(int i, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffff) / 65535.0f;
}

Color part_colour(Cat_Part part, const Cat_Textrue& t) {
    switch (part) {
        case Cat_Part::head: return t.Head_Color;
        case Cat_Part::ears: return t.Bear_Color;
        case Cat_Part::body: return t.Body_Color;
        case Cat_Part::tail: return t.Tail_Color;
        default: return t.Hand_Color;
    }
}

}  // namespace

// These bounds have to follow shape_of, because the canvas is cut to them. A slanted eye reaches
// 1.3 + 1.15 = 2.45 radii from the centre before it is turned, inside the half width of 2.6 radii
// given here.
platform::Vec2 cat_part_size(Cat_Part part, const Cat_Shape_Art& s) {
    switch (part) {
        case Cat_Part::head: return {s.a + 2 * s.c + s.a * 0.25f, s.b + s.c};
        case Cat_Part::ears: return {s.a * 2.6f + s.a * 0.6f, s.b * 1.3f};
        case Cat_Part::body: return {s.a, s.b + s.c};
        case Cat_Part::tail: return {s.a * 1.3f + s.b, s.a * 1.2f + s.b};
        case Cat_Part::eyes: return {s.a * 5.2f, s.a * 2.4f};
        case Cat_Part::paw:
        default: return {s.a * 1.8f, s.a * 2.8f};
    }
}

// Converts the rounded canvas back to units, so it agrees with the painted bitmap: a head of 137
// by 112 pixels gives 0.685 by 0.56.
platform::Vec2 cat_picture_size(Cat_Part part, const Cat_Shape_Art& s) {
    const Canvas c = canvas_of(part, s);
    return {static_cast<float>(c.w) / ppu, static_cast<float>(c.h) / ppu};
}

platform::Bitmap paint_cat_part(Cat_Part part, const Cat_Shape_Art& s, Cat_Layer layer) {
    const Canvas c = canvas_of(part, s);
    Raster r(c.w, c.h);
    const Shape shape = shape_of(part, s, c);
    if (part == Cat_Part::eyes) {
        // Eyes keep their own colours: no tint, no pattern.
        if (layer == Cat_Layer::outline) {
            r.stroke(shape, line * 0.8f, ink);
            return finish(r);
        }
        if (layer == Cat_Layer::shadow) return finish(r);
        r.fill(shape, hex(0xfff8d6));
        // The pupil is a share s.b of the eye, held between 0.15 and 0.9 so that it neither
        // vanishes nor fills it. With s.a = 0.1 and s.b = 0.5 the eye radius is 20 pixels and the
        // pupil's half axes are 6 and 10, moved 3 right and 1 down. Intersecting with shape keeps
        // it under a cut lid.
        const float pupil = s.a * ppu * std::clamp(s.b, 0.15f, 0.9f);
        for (float dx : {-s.a * ppu * 1.3f, s.a * ppu * 1.3f}) {
            const Vec2 at{c.w / 2.0f + dx + s.a * ppu * 0.15f, c.h / 2.0f + s.a * ppu * 0.05f};
            r.fill(Shape::ellipse(at, {pupil * 0.6f, pupil}) & shape, ink);
            r.fill(Shape::circle({at.x + pupil * 0.25f, at.y - pupil * 0.45f}, std::max(1.5f, pupil * 0.25f)) & shape, white);
        }
        return finish(r);
    }
    switch (layer) {
        case Cat_Layer::fill:
            r.fill(shape, white);
            // A soft shade along the underside gives the part some volume under any tint.
            r.fill(shape.grown(-1), Paint::linear({0, c.h * 0.45f}, with_alpha(ink, 0), {0, static_cast<float>(c.h)}, with_alpha(ink, 0.18f)));
            break;
        case Cat_Layer::outline: r.stroke(shape, line, ink); break;
        case Cat_Layer::shadow: r.fill(shape.grown(1), white); break;
    }
    return finish(r);
}

// Solid coats and eyes give a blank canvas. inside is one pixel smaller than the silhouette, and
// each pattern is limited to it, so markings stay clear of the edge. Positions are shares of the
// canvas, so a pattern scales with its part.
platform::Bitmap paint_cat_marking(Cat_Part part, const Cat_Shape_Art& s, Coat_Marking marking, const Cat_Textrue& t) {
    const Canvas c = canvas_of(part, s);
    Raster r(c.w, c.h);
    if (part == Cat_Part::eyes) return finish(r);
    const Shape inside = shape_of(part, s, c).grown(-1);
    const Color mark = part_colour(part, t);
    const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
    switch (marking) {
        case Coat_Marking::solid: break;
        case Coat_Marking::stripes:
            // The minimum step of 8 pixels keeps stripes apart on narrow parts. A canvas 137 wide
            // has a step of about 22 and six stripes, from x = 16 to x = 126. They run past the
            // top and bottom so that their round ends don't show.
            for (float x = w * 0.12f; x < w; x += std::max(8.0f, w * 0.16f))
                r.fill(Shape::capsule({x, -4}, {x - w * 0.08f, h + 4}, std::max(2.0f, w * 0.035f)) & inside, with_alpha(mark, 0.85f));
            break;
        case Coat_Marking::patches:
            r.fill(Shape::ellipse({w * 0.3f, h * 0.35f}, {w * 0.28f, h * 0.3f}) & inside, with_alpha(mark, 0.9f));
            r.fill(Shape::ellipse({w * 0.75f, h * 0.65f}, {w * 0.22f, h * 0.26f}) & inside, with_alpha(t.Tail_Color, 0.9f));
            break;
        case Coat_Marking::tuxedo:
            // The dark coat over the back and the crown; the fill shows below as the white front.
            r.fill(Shape::box({0, 0}, {w, h * (part == Cat_Part::paw ? 0.35f : 0.55f)}) & inside, with_alpha(mark, 0.95f));
            break;
        // The body's half-strength band lies along the left edge, the rear of a cat that faces
        // right, and the head's mask is set to the right, over the muzzle.
        case Coat_Marking::points:
            // Dark ears, tail, paws and face; a pale body.
            if (part == Cat_Part::body) r.fill(Shape::box({0, 0}, {w * 0.18f, h}) & inside, with_alpha(mark, 0.5f));
            else if (part == Cat_Part::head) r.fill(Shape::ellipse({w * 0.68f, h * 0.62f}, {w * 0.3f, h * 0.3f}) & inside, with_alpha(mark, 0.85f));
            else r.fill(inside, with_alpha(mark, 0.9f));
            break;
        case Coat_Marking::spots:
            for (int i = 0; i < 7; ++i) {
                // The canvas size salts the hash, so parts of different sizes get different
                // scatters. Centres stay between 12 and 88 percent of each side, and spots may
                // overlap.
                const Vec2 at{w * (0.12f + 0.76f * hash01(i, c.w)), h * (0.12f + 0.76f * hash01(i, c.h + 7))};
                r.fill(Shape::circle(at, std::max(2.5f, std::min(w, h) * (0.06f + 0.05f * hash01(i, 3)))) & inside, with_alpha(mark, 0.9f));
            }
            break;
        case Coat_Marking::shaded:
            r.fill(inside, Paint::linear({0, 0}, with_alpha(mark, 0.85f), {0, h * 0.8f}, with_alpha(mark, 0)));
            break;
    }
    return finish(r);
}

platform::Bitmap paint_cat_accessory(const std::string& kind, Color colour) {
    // This comes to 120 pixels, so m is 60. The offsets below are plain pixels around that middle
    // and don't follow a change of cat_accessory_size.
    const int size = static_cast<int>(cat_accessory_size.x * ppu);
    Raster r(size, size);
    const float m = size / 2.0f;
    const Paint paint = Paint::linear({0, 20}, colour, {0, 100}, with_alpha(ink_soft, 1));
    if (kind == "cone") {
        // Narrow round the neck, opening towards the face.
        r.outlined(Shape::polygon({{m - 24, m - 20}, {m - 24, m + 20}, {m + 34, m + 50}, {m + 34, m - 50}}) -
                       Shape::ellipse({m + 34, m}, {10, 40}),
                   with_alpha(colour, 0.85f));
    } else if (kind == "bib") {
        r.outlined(Shape::ellipse({m, m + 22}, {26, 22}) - Shape::box({0, 0}, {120.0f, m + 8}), colour);
    } else if (kind == "scarf") {
        r.outlined(Shape::capsule({m - 30, m + 14}, {m + 30, m + 14}, 9) | Shape::capsule({m - 18, m + 14}, {m - 26, m + 48}, 8), paint);
    } else if (kind == "hat") {
        r.outlined(Shape::box({m - 22, m - 40}, {m + 22, m + 6}, 6) | Shape::box({m - 36, m}, {m + 36, m + 12}, 5), paint);
        r.fill(Shape::box({m - 22, m - 8}, {m + 22, m}), with_alpha(white, 0.8f));
    } else if (kind == "spots") {
        for (int i = 0; i < 6; ++i) r.fill(Shape::circle({m - 24 + i * 10.0f, m + 6 + (i % 2) * 7.0f}, 3.5f), colour);
    } else if (kind == "kerchief") {
        r.outlined(Shape::polygon({{m - 34, m + 6}, {m + 34, m + 6}, {m, m + 44}}), paint);
    } else if (kind == "wings") {
        // Both wings turn about the same point low in the middle, by opposite angles, so they
        // spread as mirror images.
        for (int side : {-1, 1})
            r.outlined(Shape::ellipse({m + side * 22.0f, m - 6}, {24, 40}).rotated(side * 28.0f, {m, m + 20}), with_alpha(colour, 0.9f));
    } else if (kind == "whiskers") {
        for (int i = -1; i <= 1; ++i) {
            r.stroke(Shape::capsule({m + 8, m + 4}, {m + 48, m + 4 + i * 10.0f}, 0.6f), 2, colour);
            r.stroke(Shape::capsule({m - 8, m + 4}, {m - 48, m + 4 + i * 10.0f}, 0.6f), 2, colour);
        }
    } else if (kind == "bell") {
        r.outlined(Shape::capsule({m - 28, m + 6}, {m + 28, m + 6}, 5), red);
        r.outlined(Shape::circle({m, m + 22}, 11), Paint::radial({m - 4, m + 18}, 14, white, colour));
    } else {  // collar
        // Any kind not matched above ends here, so an unknown name is drawn as a collar.
        r.outlined(Shape::capsule({m - 30, m + 8}, {m + 30, m + 8}, 6), colour);
        r.fill(Shape::circle({m, m + 18}, 5), yellow);
    }
    return r.image({0.5f, 0.5f}, ppu);
}

platform::Bitmap paint_cat_power_bar() {
    const float w = cat_power_bar_size.x * ppu, h = cat_power_bar_size.y * ppu;
    Raster r(static_cast<int>(w), static_cast<int>(h));
    r.fill(Shape::box({0, 0}, {w, h}, h / 2), white);
    return r.image({0, 0.5f}, ppu);
}

// Fill, outline and eyes share one picture here, unlike the parts of a waking cat. Sizes are
// shares of a canvas of 140 by 84 pixels; the lowest shape ends at 0.95 of the height, which
// leaves about 4 pixels for an outline of 2.8.
platform::Bitmap paint_sleeping_cat() {
    const float w = 0.7f * ppu, h = 0.42f * ppu;
    Raster r(static_cast<int>(w), static_cast<int>(h));
    const Vec2 body{w * 0.45f, h * 0.62f};
    const Shape curl = Shape::ellipse(body, {w * 0.36f, h * 0.32f}) |
                       Shape::capsule({w * 0.14f, h * 0.8f}, {w * 0.5f, h * 0.86f}, h * 0.09f);
    const Vec2 head{w * 0.76f, h * 0.6f};
    const float hr = h * 0.26f;
    const Shape ears = Shape::polygon({{head.x - hr * 0.9f, head.y - hr * 0.5f}, {head.x - hr * 0.55f, head.y - hr * 1.45f},
                                       {head.x - hr * 0.05f, head.y - hr * 0.8f}}) |
                       Shape::polygon({{head.x + hr * 0.1f, head.y - hr * 0.85f}, {head.x + hr * 0.65f, head.y - hr * 1.4f},
                                       {head.x + hr * 0.9f, head.y - hr * 0.4f}});
    r.outlined(curl | ears | Shape::circle(head, hr), white, line * 0.8f);
    // Closed eyes: two short strokes.
    for (float dx : {-0.38f, 0.3f})
        r.fill(Shape::capsule({head.x + hr * dx - hr * 0.16f, head.y}, {head.x + hr * dx + hr * 0.16f, head.y}, 1.2f), ink);
    return r.image({0.5f, 0.0f}, ppu);
}

platform::Sprite_Id sleeping_cat_sprite(platform::Sprite_Registry& sprites) {
    return sprites.add("cat/asleep", [] { return paint_sleeping_cat(); });
}

platform::Sprite_Id cat_power_bar_sprite(platform::Sprite_Registry& sprites) {
    return sprites.add("cat/power_bar", [] { return paint_cat_power_bar(); });
}

platform::Sprite_Id cat_part_sprite(platform::Sprite_Registry& sprites, Cat_Part part, int32_t mode_id,
                                    const Cat_Shape_Art& shape, Cat_Layer layer) {
    // mode_id stands for the proportions in the key, so one part and mode_id must always come with
    // the same shape. The head's outline for mode_id 3 is cat/0/3/1. The painter captures by value
    // because it may run after the caller's references are gone.
    const std::string key = "cat/" + std::to_string(static_cast<int>(part)) + "/" + std::to_string(mode_id) + "/" +
                            std::to_string(static_cast<int>(layer));
    return sprites.add(key, [=] { return paint_cat_part(part, shape, layer); });
}

platform::Sprite_Id cat_marking_sprite(platform::Sprite_Registry& sprites, Cat_Part part, int32_t mode_id,
                                       const Cat_Shape_Art& shape, Coat_Marking marking, const Cat_Textrue& colours) {
    if (marking == Coat_Marking::solid || part == Cat_Part::eyes) return platform::no_sprite;
    // The last number is cat_name, not the marking, so one cat_name must always mean the same
    // marking and colours.
    const std::string key = "cat/" + std::to_string(static_cast<int>(part)) + "/" + std::to_string(mode_id) + "/mark/" +
                            std::to_string(static_cast<int>(colours.cat_name));
    return sprites.add(key, [=] { return paint_cat_marking(part, shape, marking, colours); });
}

platform::Sprite_Id cat_accessory_sprite(platform::Sprite_Registry& sprites, ACC_Name name, const std::string& kind,
                                         Color colour) {
    if (name == ACC_Name::Null) return platform::no_sprite;
    // Neither kind nor colour is in the key, so both must be fixed for a given name.
    return sprites.add("cat/acc/" + std::to_string(static_cast<int>(name)), [=] { return paint_cat_accessory(kind, colour); });
}

}  // namespace art
