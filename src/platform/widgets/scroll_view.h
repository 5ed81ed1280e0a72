#pragma once
// A viewport over a larger content object (a child with its own Rect_Transform;
// the view moves it by its offset, so its size and anchors stay the owner's). The positions are 0..1: vertical 1 is the
// top, horizontal 0 the left. The view clips what its content draws and what
// the pointer can hit, and the wheel over it scrolls it.
#include "platform/widgets/listener_list.h"
#include "platform/widgets/widget.h"

namespace platform {

class Scroll_View : public Widget {
public:
    Listener_List<Vec2> on_value_changed;  // (horizontal, vertical)
    Handle<Rect_Transform> content;
    bool vertical = true;
    bool horizontal = false;
    // Reference pixels moved per wheel notch.
    float scroll_sensitivity = 40;

    float vertical_position() const { return pos_.y; }
    float horizontal_position() const { return pos_.x; }
    // Clamped to 0..1; NaN is ignored. Moves the content at once.
    void set_vertical_position(float value) { apply({pos_.x, value}, true); }
    void set_horizontal_position(float value) { apply({value, pos_.y}, true); }
    void set_position_without_notify(Vec2 value) { apply(value, false); }
    // A wheel movement in "Mouse ScrollWheel" units; positive scrolls up (or left).
    void scroll_by(float axis_units);
    // Puts the content where the positions say; rerun after the content resizes
    // (update does it every frame).
    void place_content();

    void update() override { place_content(); }
    Widget_Kind kind() const override { return Widget_Kind::scroll_view; }

private:
    void apply(Vec2 value, bool notify);
    // How far the content can move on each axis (0 when it fits).
    Vec2 scroll_range() const;

    Vec2 pos_{0, 1};
};

}  // namespace platform
