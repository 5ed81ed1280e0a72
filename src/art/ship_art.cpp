/*
 * Paints the ship's cut-away side view into one bitmap, back to front: engines and fins, the hull
 * over their inner ends, a dark opening on the hull, then bays, staircase, slabs and bulkheads
 * inside it. paint_ship derives the hull's Extent from the layout, sizes the Raster around it and
 * passes one Frame to the painters, which work in world units and leave the conversion to pixels
 * to it. Later layers cover the joins and loose ends of earlier ones, so the order of the calls
 * matters. ship_sprite hands the registry a closure holding its own copy of the layout.
 */
#include "art/ship_art.h"

#include <algorithm>
#include <cmath>

#include "art/motifs.h"

namespace art {
namespace {

using namespace palette;

// Margins of the picture around the interior, in world units: the hull's walls,
// the nose, the engines and the fins.
constexpr float nose_length = 2.3f, engine_length = 1.9f, hull_wall = 0.55f, fin_reach = 1.25f;
// The bridge glass: its gaps to the interior's frame and to the hull's or the view's
// edge, the narrowest it is still drawn, and its panes.
constexpr float glass_inset = 0.16f, glass_margin = 0.06f, glass_min_width = 0.08f, glass_panes_gap = 0.16f;
constexpr int glass_panes = 3;

// World units to picture pixels; picture rows run downwards.
struct Frame {
    // left and top are the world position of the picture's upper left corner, ppu the pixels per
    // world unit. The default layout gives -9.85, 5.4 and 80, so the ship's origin lands on pixel
    // (788, 432).
    float left, top, ppu;
    Vec2 operator()(float x, float y) const { return {(x - left) * ppu, (top - y) * ppu}; }
    float len(float world) const { return world * ppu; }
    // Because rows run downwards, the upper left corner is built from x0 and y1 and the lower
    // right from x1 and y0. The radius is in world units too.
    Shape box(float x0, float y0, float x1, float y1, float r = 0) const {
        const Vec2 a = (*this)(x0, y1), b = (*this)(x1, y0);
        return Shape::box(a, b, len(r));
    }
};

struct Extent {
    float left, right, bottom, top;
};

// The hull's body without nose, engines or fins. The extra 0.35 makes the belly thicker than the
// roof: the default decks give left -7.45, right 7.25, bottom -3.9 and top 3.95.
Extent hull_extent(const Ship_Art_Layout& l) {
    const float top = l.deck_2_floor + l.deck_height + hull_wall;
    const float bottom = l.deck_1_floor - hull_wall - 0.35f;
    return {l.interior_left - hull_wall, l.interior_right + hull_wall, bottom, top};
}

// The engines are spaced by a share of the hull's height, so they spread with taller decks: at the
// default 7.85 units they sit 2.04 apart, each 0.84 high. The flames go first so that the nozzles
// cover their inner part, and the nozzles run 0.2 into the hull, which is painted over the joint.
void paint_engines(Raster& c, const Frame& f, const Extent& h) {
    const float mid = (h.top + h.bottom) * 0.5f, span = h.top - h.bottom;
    for (float dy : {-0.26f, 0.0f, 0.26f}) {
        const float y = mid + dy * span;
        const Vec2 p = f(h.left - engine_length + 0.2f, y);
        glow(c, p, f.len(1.5f), with_alpha(blue, 0.55f));
        glow(c, p, f.len(0.8f), with_alpha(cyan, 0.8f));
        c.fill(Shape::ellipse(p, {f.len(0.9f), f.len(0.22f)}), with_alpha(white, 0.75f), Blend::add);
        c.outlined(f.box(h.left - engine_length + 0.45f, y - 0.42f, h.left + 0.2f, y + 0.42f, 0.12f),
                   Paint::linear(f(0, y + 0.42f), hull_mid, f(0, y - 0.42f), hull_shadow), f.len(0.07f));
        c.fill(f.box(h.left - engine_length + 0.45f, y - 0.3f, h.left - engine_length + 0.62f, y + 0.3f), with_alpha(cyan, 0.9f));
    }
}

// Both fins start 0.2 inside the hull, which is painted afterwards and hides their roots. The
// lower one is shorter, reaching 0.9 units out against 1.25.
void paint_fins(Raster& c, const Frame& f, const Extent& h) {
    const float x0 = h.left + 0.4f;
    const Shape top = Shape::polygon({f(x0, h.top - 0.2f), f(x0 + 2.6f, h.top - 0.2f), f(x0 + 0.9f, h.top + fin_reach), f(x0 - 0.4f, h.top + fin_reach)});
    const Shape bottom = Shape::polygon({f(x0, h.bottom + 0.2f), f(x0 + 2.6f, h.bottom + 0.2f), f(x0 + 0.9f, h.bottom - fin_reach + 0.35f),
                                         f(x0 - 0.4f, h.bottom - fin_reach + 0.35f)});
    for (const Shape& fin : {top, bottom}) {
        c.outlined(fin, Paint::linear(f(x0, 0), hull_mid, f(x0 + 2.6f, 0), hull_dark), f.len(0.07f));
        // Shrinking the fin by its outline's width keeps the orange off the rim. The box is tall
        // enough for both fins and leaves only their rear strip, up to x0 + 0.35.
        c.fill(fin.grown(-f.len(0.07f)) & f.box(x0 - 0.6f, h.bottom - 2, x0 + 0.35f, h.top + 2), with_alpha(orange, 0.9f));
    }
    // The antenna on the roof with its beacon.
    const float ax = h.right - 3.2f;
    c.fill(Shape::capsule(f(ax, h.top - 0.1f), f(ax, h.top + 0.8f), f.len(0.05f)), ink);
    glow(c, f(ax, h.top + 0.85f), f.len(0.35f), with_alpha(red, 0.8f));
    c.fill(Shape::circle(f(ax, h.top + 0.85f), f.len(0.09f)), hex(0xffb0a0));
}

// Joins body, nose and tail into one shape so that a single outline runs around all three. The
// nose starts a full unit inside the body, deeper than the body's 0.9 corner radius, and so fills
// the rounded front corners.
Shape hull_shape(const Frame& f, const Extent& h) {
    const Shape body = f.box(h.left, h.bottom, h.right, h.top, 0.9f);
    // The nose is inset by its rounding so that it meets the body's edges flush.
    const float round = 0.25f, mid = (h.top + h.bottom) * 0.5f;
    const float top = h.top - round, bottom = h.bottom + round;
    const Shape nose = Shape::polygon({f(h.right - 1, top), f(h.right + nose_length * 0.55f, top - 0.4f),
                                       f(h.right + nose_length - round, mid + 0.3f), f(h.right + nose_length - round, mid - 0.5f),
                                       f(h.right + nose_length * 0.6f, bottom + 0.4f), f(h.right - 1, bottom)})
                           .grown(f.len(round));
    const Shape tail = f.box(h.left - 0.35f, h.bottom + 0.45f, h.left + 1, h.top - 0.45f, 0.3f);
    return body | nose | tail;
}

// The bridge's glass, a column of panes in the front wall beside the upper deck. It
// stays left of the view's edge: the colony view cuts the hull inside this wall, and
// glass cut by the screen reads as a fault.
void paint_bridge_glass(Raster& c, const Frame& f, const Extent& h, const Ship_Art_Layout& l) {
    // By default the glass runs from 6.86 to 7.19. A view ending at 6.95 would pull the right edge
    // to 6.89 and leave 0.03, below glass_min_width, so nothing is drawn. The same test catches a
    // view edge further left, where the width turns negative.
    const float left = l.interior_right + glass_inset, right = std::min(h.right, l.view_right) - glass_margin;
    if (right - left < glass_min_width) return;
    const float bottom = l.deck_2_floor + 0.45f, top = l.deck_2_floor + l.deck_height - 0.6f;
    // The panes share the height left over by the gaps between them: from 1.0 to 2.8 that is (1.8
    // - 0.32) / 3, about 0.49 each.
    const float pane = (top - bottom - glass_panes_gap * (glass_panes - 1)) / glass_panes;
    for (int i = 0; i < glass_panes; ++i) {
        const float y0 = bottom + static_cast<float>(i) * (pane + glass_panes_gap);
        const Shape glass = f.box(left, y0, right, y0 + pane, (right - left) * 0.45f);
        // The gradient spans the whole column and not the single pane, so the panes shade
        // downwards like one sheet.
        c.outlined(glass, Paint::linear(f(left, top), hex(0xb8f6ff), f(right, bottom), blue_dark), f.len(0.04f));
        shine(c, glass.grown(-f.len(0.04f)), f(left + (right - left) * 0.35f, y0 + pane * 0.75f),
              {f.len((right - left) * 0.3f), f.len(pane * 0.2f)}, 0.55f);
    }
}

void paint_hull(Raster& c, const Frame& f, const Extent& h, const Ship_Art_Layout& l) {
    const Shape shape = hull_shape(f, h);
    c.outlined(shape, Paint::linear(f(0, h.top + 0.3f), hull_light, f(0, h.bottom), hull_dark), f.len(0.09f));
    // The seams and stripes are clipped to this skin, pulled in by the outline's width. They can
    // therefore be plain boxes that overshoot the hull and still follow the slant of the nose.
    const Shape skin = shape.grown(-f.len(0.09f));
    // Plating seams and the keel stripe.
    for (float x = l.interior_left + 1.5f; x < h.right + nose_length; x += 2.4f)
        c.fill(f.box(x, h.bottom - 1, x + 0.035f, h.top + 1) & skin, with_alpha(hull_shadow, 0.35f));
    c.fill(f.box(h.left - 1, h.bottom + 0.12f, h.right + nose_length + 1, h.bottom + 0.32f) & skin, orange);
    c.fill(f.box(h.left - 1, h.bottom + 0.32f, h.right + nose_length + 1, h.bottom + 0.37f) & skin, orange_dark);
    c.fill(f.box(h.left - 1, h.top - 0.2f, h.right + nose_length + 1, h.top + 1) & skin, with_alpha(white, 0.35f));
    paint_bridge_glass(c, f, h, l);
    // Portholes along the nose's lower deck.
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = f(h.right + 0.25f + static_cast<float>(i) * 0.6f, l.deck_1_floor + 1.5f - static_cast<float>(i) * 0.12f);
        c.outlined(Shape::circle(p, f.len(0.2f)), Paint::radial(p, f.len(0.22f), cyan, blue_dark), f.len(0.06f));
    }
    // Navigation lights: red to port at the tail, green at the nose.
    const float mid = (h.top + h.bottom) * 0.5f;
    glow(c, f(h.left + 0.6f, h.bottom + 0.7f), f.len(0.35f), with_alpha(red, 0.8f));
    glow(c, f(h.right + nose_length * 0.8f, mid - 0.5f), f.len(0.35f), with_alpha(green, 0.8f));
}

// A room bay: lit back wall, lamp, panel seams, and its bulkheads.
void paint_bay(Raster& c, const Frame& f, const Ship_Art_Layout& l, const Ship_Bay& b) {
    const float floor = l.deck_floor(b.deck), ceiling = floor + l.deck_height;
    // The wall stops 0.08 short of the bay's edges; the pillar drawn there later reaches 0.11 to
    // either side and covers the strip. The shape also clips the lamp's light, whose pool is 2.8
    // wide at the floor and would spill out of a default lower bay's 2.24 of wall.
    const Shape wall_shape = f.box(b.left + 0.08f, floor, b.right - 0.08f, ceiling - 0.05f, 0.1f);
    c.fill(wall_shape, Paint::linear(f(0, ceiling), wall_light, f(0, floor), wall_dark));
    const float cx = (b.left + b.right) * 0.5f;
    // A recessed back panel and seams.
    c.fill(f.box(b.left + 0.35f, floor + 0.35f, b.right - 0.35f, ceiling - 0.45f, 0.12f), with_alpha(wall_dark, 0.35f));
    c.stroke(f.box(b.left + 0.35f, floor + 0.35f, b.right - 0.35f, ceiling - 0.45f, 0.12f), f.len(0.04f), with_alpha(wall_light, 0.7f));
    // A seam must start more than 0.6 before the right edge: a default upper bay, 3 units wide,
    // gets them 0.9 and 1.8 from its left.
    for (float x = b.left + 0.9f; x < b.right - 0.6f; x += 0.9f)
        c.fill(f.box(x, floor + 0.35f, x + 0.03f, ceiling - 0.45f), with_alpha(wall_dark, 0.45f));
    // Skirting with vents, a conduit under the ceiling, and the bay's plate.
    c.fill(f.box(b.left + 0.08f, floor, b.right - 0.08f, floor + 0.2f), with_alpha(ink_soft, 0.9f));
    for (float x = b.left + 0.45f; x < b.right - 0.5f; x += 0.7f)
        c.fill(f.box(x, floor + 0.06f, x + 0.3f, floor + 0.14f, 0.03f), with_alpha(wall_light, 0.6f));
    c.fill(f.box(b.left + 0.08f, ceiling - 0.36f, b.right - 0.08f, ceiling - 0.3f), hull_shadow);
    for (float x = b.left + 0.6f; x < b.right - 0.3f; x += 1.2f)
        c.fill(f.box(x, ceiling - 0.4f, x + 0.08f, ceiling - 0.26f), hull_mid);
    c.outlined(f.box(b.left + 0.3f, ceiling - 0.8f, b.left + 0.85f, ceiling - 0.55f, 0.05f), wall_dark, f.len(0.03f), hull_shadow);
    // The plate's light tells the decks apart: green on deck 2, orange otherwise.
    glow(c, f(b.left + 0.75f, ceiling - 0.675f), f.len(0.1f), with_alpha(b.deck == 2 ? green : orange, 0.9f));
    // The lamp and its pool of light.
    c.fill(Shape::polygon({f(cx - 0.25f, ceiling - 0.12f), f(cx + 0.25f, ceiling - 0.12f), f(cx + 1.4f, floor), f(cx - 1.4f, floor)}) &
               wall_shape,
           Paint::linear(f(0, ceiling), with_alpha(lamp_glow, 0.22f), f(0, floor), with_alpha(lamp_glow, 0.02f)), Blend::add);
    // Drawn after the cone of light so that the housing covers its upper end.
    c.outlined(f.box(cx - 0.38f, ceiling - 0.2f, cx + 0.38f, ceiling - 0.04f, 0.06f), lamp, f.len(0.035f));
    glow(c, f(cx, ceiling - 0.15f), f.len(0.6f), with_alpha(lamp_glow, 0.5f));
}

// The pillar overlaps floor and ceiling by 0.05, so no gap shows where it meets the slabs painted
// before it.
void paint_bulkhead(Raster& c, const Frame& f, float x, float floor, float ceiling) {
    const Shape pillar = f.box(x - 0.11f, floor - 0.05f, x + 0.11f, ceiling + 0.05f);
    c.outlined(pillar, Paint::linear(f(x - 0.11f, 0), hull_mid, f(x + 0.11f, 0), hull_shadow), f.len(0.04f));
}

void paint_slabs(Raster& c, const Frame& f, const Ship_Art_Layout& l) {
    for (int deck : {1, 2}) {
        const float floor = l.deck_floor(deck), ceiling = floor + l.deck_height;
        // Floors: a bright walking edge over a darker slab; the shaft stays open above deck 1.
        auto slab = f.box(l.interior_left, floor - 0.3f, l.interior_right, floor);
        // The box reaches a unit above and below the floor, well past the slab's 0.3, so the hole
        // goes right through. The walking edge is cut from the same shape and stops at the shaft
        // too.
        if (deck == 2) slab = slab - f.box(l.stair_left, floor - 1, l.stair_right, floor + 1);
        // The colour needs its qualifier because the local height named floor hides it.
        c.fill(slab, Paint::linear(f(0, floor), palette::floor, f(0, floor - 0.3f), floor_dark));
        c.fill(slab & f.box(l.interior_left, floor - 0.07f, l.interior_right, floor), floor_top);
        c.fill(f.box(l.interior_left, ceiling, l.interior_right, ceiling + 0.12f), hull_shadow);
    }
}

void paint_staircase(Raster& c, const Frame& f, const Ship_Art_Layout& l) {
    const float bottom = l.deck_1_floor, top = l.deck_2_floor;
    const float roof = l.deck_2_floor + l.deck_height;
    c.fill(f.box(l.stair_left, bottom, l.stair_right, roof), Paint::linear(f(0, roof), wall, f(0, bottom), wall_dark));
    // Hazard stripes on the shaft's frame.
    for (float y = bottom + 0.2f; y < roof; y += 0.6f)
        c.fill(f.box(l.stair_left, y, l.stair_left + 0.12f, y + 0.3f), with_alpha(yellow_dark, 0.7f));
    // Steps climbing from the deck-1 floor at the left to the deck-2 floor at the right.
    const int steps = 9;
    const float w = (l.stair_right - l.stair_left) / steps, rise = (top - bottom) / steps;
    // The flight's outline: from the foot it goes up a riser and along a tread for each step, then
    // 0.3 down at the top and back along a slanted underside. The default shaft gives treads 0.18
    // wide and risers 0.39 high, nine of which make up the 3.55 between the decks.
    std::vector<Vec2> saw{f(l.stair_left, bottom)};
    for (int i = 0; i < steps; ++i) {
        const float x = l.stair_left + static_cast<float>(i) * w, y = bottom + static_cast<float>(i + 1) * rise;
        saw.push_back(f(x, y));
        saw.push_back(f(x + w, y));
    }
    saw.push_back(f(l.stair_right, top - 0.3f));
    saw.push_back(f(l.stair_left + w, bottom));
    c.outlined(Shape::polygon(std::move(saw)), Paint::linear(f(0, top), metal, f(0, bottom), metal_dark), f.len(0.04f));
    // The handrail.
    c.fill(Shape::capsule(f(l.stair_left + 0.1f, bottom + 0.9f), f(l.stair_right - 0.05f, top + 0.9f), f.len(0.04f)), yellow);
    // Posts stand in the middle of the second, fifth and eighth treads, i being 1, 4 and 7.
    for (int i = 1; i < steps; i += 3) {
        const float x = l.stair_left + (static_cast<float>(i) + 0.5f) * w, y = bottom + static_cast<float>(i + 1) * rise;
        c.fill(Shape::capsule(f(x, y), f(x, y + 0.86f), f.len(0.025f)), metal_dark);
    }
}

}  // namespace

Ship_Art_Layout default_ship_layout() {
    Ship_Art_Layout l;
    // The width right of the shaft, 12 units by default, is split evenly: 2.4 for a lower bay, 3
    // for an upper one. A bay's right edge uses the same formula as the next one's left, so
    // neighbours meet at the same x.
    const float lower = (l.interior_right - l.stair_right) / 5, upper = (l.interior_right - l.stair_right) / 4;
    for (int i = 0; i < 5; ++i) l.bays.push_back({l.stair_right + lower * static_cast<float>(i), l.stair_right + lower * static_cast<float>(i + 1), 1});
    for (int i = 0; i < 4; ++i) l.bays.push_back({l.stair_right + upper * static_cast<float>(i), l.stair_right + upper * static_cast<float>(i + 1), 2});
    return l;
}

platform::Bitmap paint_ship(const Ship_Art_Layout& l) {
    const Extent h = hull_extent(l);
    const float left = h.left - engine_length - 0.5f, right = h.right + nose_length + 0.4f;
    const float top = h.top + fin_reach + 0.2f, bottom = h.bottom - fin_reach;
    const float ppu = l.pixels_per_unit;
    const Frame f{left, top, ppu};
    // Rounded up so that a partial pixel at the edge still gets its column or row. The default
    // 19.8 by 10.55 units come to about 1584 by 844 pixels.
    Raster c(static_cast<int>(std::ceil((right - left) * ppu)), static_cast<int>(std::ceil((top - bottom) * ppu)));

    paint_engines(c, f, h);
    paint_fins(c, f, h);
    paint_hull(c, f, h, l);

    // The cut-away: the interior, framed by the hull's thickness.
    const float roof = l.deck_2_floor + l.deck_height;
    // The opening matches what paint_slabs fills: 0.3 below deck 1 for the slab, 0.12 above the
    // roof for the ceiling strip.
    const Shape cut = f.box(l.interior_left, l.deck_1_floor - 0.3f, l.interior_right, roof + 0.12f, 0.15f);
    c.fill(cut.grown(f.len(0.1f)), ink);
    c.fill(cut, Paint::linear(f(0, roof), hull_shadow, f(0, l.deck_1_floor), ink_soft));
    // Between the decks: pipes running along the ship.
    const float gap_low = l.deck_1_floor + l.deck_height + 0.12f, gap_high = l.deck_2_floor - 0.3f;
    // Decks set close together leave no room for pipes, and the sizes below would turn negative.
    // By default the gap runs from -0.03 to 0.25, with the pipes one and two thirds of the way up.
    if (gap_high > gap_low) {
        c.fill(f.box(l.interior_left, gap_low, l.interior_right, gap_high), hull_dark);
        const float pipe = (gap_high - gap_low) / 3;
        c.fill(Shape::capsule(f(l.interior_left, gap_low + pipe), f(l.interior_right, gap_low + pipe), f.len(pipe * 0.35f)), hull_mid);
        c.fill(Shape::capsule(f(l.interior_left, gap_low + 2 * pipe), f(l.interior_right, gap_low + 2 * pipe), f.len(pipe * 0.3f)),
               orange_dark);
    }

    for (const Ship_Bay& b : l.bays) paint_bay(c, f, l, b);
    paint_staircase(c, f, l);
    paint_slabs(c, f, l);
    // Bulkheads go last, over the bays' edges and the slabs. Bays that share an edge draw the same
    // pillar twice in the same place.
    for (const Ship_Bay& b : l.bays) {
        const float floor = l.deck_floor(b.deck);
        paint_bulkhead(c, f, b.left, floor, floor + l.deck_height);
        paint_bulkhead(c, f, b.right, floor, floor + l.deck_height);
    }

    // The pivot is the world origin as a share of the width from the left and of the height from
    // the bottom: 9.85 / 19.8 and 5.15 / 10.55 by default. It keeps the sprite lined up with the
    // layout's coordinates.
    return c.image({-left / (right - left), -bottom / (top - bottom)}, ppu);
}

platform::Sprite_Id ship_sprite(platform::Sprite_Registry& sprites, const Ship_Art_Layout& layout) {
    return sprites.add("ship/hull", [layout] { return paint_ship(layout); });
}

}  // namespace art
