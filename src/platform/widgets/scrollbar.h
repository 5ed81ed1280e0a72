#pragma once
// A scroll bar: a value 0..1 (vertical bars: 1 is the top), a handle size, and
// optionally a number of steps the value snaps to. The game's list scrollers
// drive one of these with the wheel and listen to its changes.
#include "platform/widgets/listener_list.h"
#include "platform/widgets/slide_direction.h"
#include "platform/widgets/widget.h"

namespace platform {

class Scrollbar : public Selectable {
public:
    Listener_List<float> on_value_changed;
    Slide_Direction direction = Slide_Direction::bottom_to_top;

    float value() const { return value_; }
    // Clamped to 0..1 and snapped to the steps; NaN is ignored.
    void set_value(float value) { apply(value, true); }
    void set_value_without_notify(float value) { apply(value, false); }
    // 0 or 1: continuous; n > 1: the value takes n evenly spaced stops.
    int number_of_steps() const { return steps_; }
    void set_number_of_steps(int steps);
    float size() const { return size_; }
    void set_size(float handle_fraction);

    void pointer_press(Vec2 point, const Rect& rect) override;
    void pointer_drag(Vec2 point, const Rect& rect) override { pointer_press(point, rect); }
    Widget_Kind kind() const override { return Widget_Kind::scrollbar; }

private:
    void apply(float value, bool notify);

    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
};

}  // namespace platform
