#pragma once
// A picture (a procedural sprite, or a plain coloured box without one), tinted
// by colour and optionally filled only in part: gauges and progress bars.
#include "platform/sprite.h"
#include "platform/widgets/widget.h"

namespace platform {

enum class Fill_Method { none, horizontal, vertical, radial_360 };

class Image : public Widget {
public:
    Sprite_Id sprite = no_sprite;
    Color color;
    Fill_Method fill_method = Fill_Method::none;
    // Horizontal fills from the left, vertical from the bottom, radial clockwise
    // from the top; true starts at the opposite end (radial: counter-clockwise).
    bool fill_reversed = false;
    bool preserve_aspect = false;

    float fill_amount() const { return fill_amount_; }
    // Clamped to 0..1; NaN reads as 0, so a gauge fed 0/0 shows empty.
    void set_fill_amount(float amount);
    // The part of rect that is drawn for horizontal and vertical fills (the
    // whole rect otherwise; the backend draws radial fills as a pie).
    Rect filled_rect(const Rect& rect) const;

    Widget_Kind kind() const override { return Widget_Kind::image; }

private:
    float fill_amount_ = 1;
};

}  // namespace platform
