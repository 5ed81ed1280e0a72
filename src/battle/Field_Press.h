#pragma once
// The battle interface's full-screen layer: a press on it that reaches no button
// above is a press on the field, heard at once (not on release, so the same press
// may also pick up a cat).
#include <functional>

#include "platform/widgets/widget.h"

class Field_Press : public platform::Selectable {
public:
    std::function<void()> on_press;
    void pointer_press(platform::Vec2, const platform::Rect&) override {
        if (on_press && can_react()) on_press();
    }
    platform::Widget_Kind kind() const override { return platform::Widget_Kind::button; }
};
