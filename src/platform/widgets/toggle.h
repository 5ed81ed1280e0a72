#pragma once
// An on/off switch; a click flips it and notifies with the new state.
#include "platform/widgets/listener_list.h"
#include "platform/widgets/widget.h"

namespace platform {

class Toggle : public Selectable {
public:
    Listener_List<bool> on_value_changed;

    bool is_on() const { return is_on_; }
    // Notifies only on a change.
    void set_is_on(bool on) {
        if (on == is_on_) return;
        is_on_ = on;
        on_value_changed.invoke(on);
    }
    void set_is_on_without_notify(bool on) { is_on_ = on; }

    void pointer_click(Vec2, const Rect&) override { set_is_on(!is_on_); }
    Widget_Kind kind() const override { return Widget_Kind::toggle; }

private:
    bool is_on_ = false;
};

}  // namespace platform
