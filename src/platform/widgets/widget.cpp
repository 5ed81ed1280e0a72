/*
 * Ties a widget to its object's transform and finds the nearest canvas, its own object included;
 * awake() must run before rect_transform() is used.
 */
#include "platform/widgets/widget.h"

#include "platform/widgets/canvas.h"

namespace platform {

void Widget::awake() {
    rect_transform_ = object().get<Rect_Transform>();
    if (!rect_transform_) rect_transform_ = &object().add<Rect_Transform>();
}

Canvas* Widget::canvas() const {
    for (const Game_Object* o = &object(); o; o = o->parent())
        if (auto* c = o->get<Canvas>()) return c;
    return nullptr;
}

}  // namespace platform
