#pragma once
// The base of everything drawn or pressed on a canvas. A widget lives on a scene
// object, so the widget tree is the object tree: it is shown while it is enabled
// and its object is active in the hierarchy, and it draws in tree order (an
// object's widgets in the order added, then its children, later siblings on
// top). Adding a widget gives its object a Rect_Transform if it has none.
#include "platform/widgets/rect_transform.h"

namespace platform {

class Canvas;

// Lets the backend draw each widget without a chain of casts.
enum class Widget_Kind { label, image, button, toggle, slider, scrollbar, dropdown, input_field, scroll_view };

class Widget : public Behaviour {
public:
    // Hit by the pointer; false lets presses through to what lies below.
    bool raycast_target = true;

    virtual Widget_Kind kind() const = 0;
    bool visible() const { return is_active(); }
    Rect_Transform& rect_transform() const { return *rect_transform_; }
    Rect rect() const { return rect_transform_->rect(); }
    // The canvas above this widget, or nullptr.
    Canvas* canvas() const;

    void awake() override;

private:
    Rect_Transform* rect_transform_ = nullptr;
};

// A widget that reacts to the pointer. The canvas routes a press to the
// nearest selectable at or above the widget that was hit.
class Selectable : public Widget {
public:
    bool interactable = true;
    // Interactable and shown: only then does anything react.
    bool can_react() const { return interactable && visible(); }

    // Canvas events, with the point and this widget's rect in reference pixels.
    virtual void pointer_press(Vec2 /*point*/, const Rect& /*rect*/) {}
    virtual void pointer_drag(Vec2 /*point*/, const Rect& /*rect*/) {}
    // Released over the widget it was pressed on.
    virtual void pointer_click(Vec2 /*point*/, const Rect& /*rect*/) {}
    // Released anywhere after a press on this widget, before any click.
    virtual void pointer_release(Vec2 /*point*/, const Rect& /*rect*/) {}
};

}  // namespace platform
