#pragma once
// A button: clicking it (by the pointer or by click()) calls its handlers,
// unless it is hidden or not interactable.
#include "platform/widgets/listener_list.h"
#include "platform/widgets/widget.h"

namespace platform {

class Button : public Selectable {
public:
    Listener_List<> on_click;

    void click() {
        if (can_react()) on_click.invoke();
    }

    void pointer_click(Vec2, const Rect&) override { click(); }
    Widget_Kind kind() const override { return Widget_Kind::button; }
};

}  // namespace platform
