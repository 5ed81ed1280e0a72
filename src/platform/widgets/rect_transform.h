#pragma once
// Where a widget sits, in reference pixels of its canvas (origin top-left, y
// down). As in common UI layout systems, the anchors pick a box inside the
// parent's rect (0..1 on each axis; equal anchors pin a point, spread anchors
// stretch), size adds to that box, pivot is the point of the widget that offset
// moves from the anchor's reference point. An object without a Rect_Transform
// passes its parent's rect through, so plain grouping objects don't move things.
// Layout ignores scale; an object's local_scale then scales its rect and
// everything under it about its pivot, so a punched button grows with its
// caption. Rotation is not drawn.
#include "platform/math.h"
#include "platform/scene.h"

namespace platform {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    // Half-open on the right and bottom, so two widgets that touch never share a point.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Rect intersect(const Rect& o) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Rect_Transform : public Behaviour {
public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};  // added to the anchor box; the whole size when anchors meet
    Vec2 offset;          // pivot from the anchors' reference point

    void set_anchor(Vec2 both) { anchor_min = anchor_max = both; }
    // Anchors at the parent's corners: the widget fills its parent, inset by size.
    void stretch() {
        anchor_min = {0, 0};
        anchor_max = {1, 1};
        size = {0, 0};
    }

    // This transform's rect inside a given parent rect.
    Rect layout_in(const Rect& parent) const;
    // The rect on the canvas as drawn and pressed, scale included, walking up
    // to the canvas (or the reference area when there is none). For events and
    // tests; the draw walk goes top-down.
    Rect rect() const;
    // The rect before any scale: where children and scrolled content are laid out.
    Rect layout_rect() const;
};

// An object's layout rect and the scaling of the objects down to it, which
// maps layout points to the canvas: canvas = layout * scale + shift.
struct Placement {
    Rect layout;
    Vec2 scale{1, 1};
    Vec2 shift;

    // Where the layout rect lands on the canvas; a flipped scale still gives a
    // rect of positive size.
    Rect rect() const;
    // A child object's placement: laid out in this layout rect, then scaled by
    // its local_scale about its pivot (the rect's centre when it has no transform).
    Placement inside(const Game_Object& child) const;
};

// The root of a canvas, or the reference area for an object with no canvas above.
Placement placement_of(const Game_Object& object);
// The rect an object occupies on its canvas, as drawn.
Rect rect_of(const Game_Object& object);

}  // namespace platform
