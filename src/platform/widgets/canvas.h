#pragma once
// The root of a widget tree. Layout happens at the 1920x1080 reference size;
// the window is mapped to it by one scale (the geometric mean of the width and
// height ratios by default), and the canvas area takes the window's aspect, so
// widgets anchored to an edge stay on that edge. Each frame the canvas reads
// the engine's Input and turns it into presses, drags, clicks, wheel scrolls
// and typing; a backend only fills Input and draws the tree with walk().
#include <string_view>

#include "platform/input.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"

namespace platform {

class Canvas : public Behaviour {
public:
    static constexpr Vec2 reference_size{1920, 1080};

    // 0 scales by width alone, 1 by height alone.
    float match = 0.5f;
    // Off when something else (a test, a backend with its own routing) feeds events.
    bool reads_engine_input = true;

    float scale_for(float window_w, float window_h) const;
    // process_input sets this from Input every frame; a zero size is ignored.
    void set_window_size(Vec2 window_pixels);
    Vec2 window_size() const { return window_; }
    float scale() const { return scale_; }
    // The canvas area in reference pixels: the reference size when the window
    // has its aspect, wider or taller otherwise.
    Rect rect() const { return {0, 0, window_.x / scale_, window_.y / scale_}; }
    Vec2 to_reference(Vec2 window_point) const { return window_point * (1 / scale_); }
    Vec2 to_window(Vec2 reference_point) const { return reference_point * scale_; }

    // By object name, depth first under the canvas; for set-up and tests.
    Game_Object* find(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const {
        Game_Object* o = find(name);
        return o ? o->get<T>() : nullptr;
    }

    // Every shown widget in draw order, with its rect as drawn (scale
    // included), the clip rect of the scroll views above it and the scale of
    // the objects down to it, for text and picture borders:
    // visit(Widget&, const Rect& rect, const Rect& clip, Vec2 scale).
    template <class Visit>
    void walk(Visit&& visit) const {
        if (!is_active()) return;
        const Placement root{rect(), {1, 1}, {}};
        walk_object(object(), root, root.layout, visit);
    }

    // The first widget walk() visits and its rect; null when none is shown.
    const Widget* first_shown(Rect& rect) const;

    // The top-most shown raycast target at a reference point (inside its clip).
    Widget* hit_at(Vec2 point) const;
    // What a press there reaches: the nearest selectable at or above the hit
    // widget, or nullptr when the hit has none. It may still be unable to react.
    Selectable* widget_at(Vec2 point) const;

    // Pointer events in reference pixels; press is a down and up at one point.
    void press(Vec2 point);
    void pointer_down(Vec2 point);
    void pointer_drag(Vec2 point);
    void pointer_up(Vec2 point);
    // Scrolls the scroll view under the point, if any.
    void scroll(Vec2 point, float axis_units);

    Dropdown* open_dropdown() const { return open_dropdown_.get(); }
    Input_Field* focused_field() const { return focused_.get(); }

    // One frame of input: window size, pointer, wheel, keys and typed text.
    void process_input(const Input& input);
    void update() override;

private:
    friend class Dropdown;
    friend class Input_Field;
    void opened(Dropdown& dropdown);
    void focused(Input_Field& field);

    template <class Visit>
    static void walk_object(const Game_Object& o, const Placement& place, const Rect& clip, Visit& visit) {
        if (!o.active_self()) return;
        const Rect r = place.rect();
        Rect child_clip = clip;
        for (auto& b : o.behaviours()) {
            auto* w = dynamic_cast<Widget*>(b.get());
            if (!w || !w->enabled) continue;
            visit(*w, r, clip, place.scale);
            if (w->kind() == Widget_Kind::scroll_view) child_clip = child_clip.intersect(r);
        }
        for (auto* c : o.children())
            if (!c->is_destroyed()) walk_object(*c, place.inside(*c), child_clip, visit);
    }
    // Drops an open list or a focus whose widget can no longer react.
    void drop_stale();

    Vec2 window_ = reference_size;
    float scale_ = 1;
    Handle<Selectable> pressed_;
    Handle<Dropdown> open_dropdown_;
    Handle<Input_Field> focused_;
    Vec2 last_pointer_;
};

}  // namespace platform
