#pragma once
// A slider over [min_value, max_value]. Every way of setting the value clamps
// it (and rounds it with whole_numbers); handlers hear only real changes.
#include "platform/widgets/listener_list.h"
#include "platform/widgets/slide_direction.h"
#include "platform/widgets/widget.h"

namespace platform {

class Slider : public Selectable {
public:
    Listener_List<float> on_value_changed;
    Slide_Direction direction = Slide_Direction::left_to_right;

    float value() const { return value_; }
    float min_value() const { return min_; }
    float max_value() const { return max_; }
    bool whole_numbers() const { return whole_; }
    // NaN is ignored: a value computed from an empty ratio leaves the slider as it was.
    void set_value(float value) { apply(value, true); }
    void set_value_without_notify(float value) { apply(value, false); }
    // Bounds given in either order; the value is clamped into them (notifying).
    void set_range(float min_value, float max_value);
    void set_whole_numbers(bool whole);
    // 0..1 between the bounds; 0 when they are equal.
    float normalized_value() const;
    void set_normalized_value(float fraction);

    void pointer_press(Vec2 point, const Rect& rect) override;
    void pointer_drag(Vec2 point, const Rect& rect) override { pointer_press(point, rect); }
    Widget_Kind kind() const override { return Widget_Kind::slider; }

private:
    void apply(float value, bool notify);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace platform
