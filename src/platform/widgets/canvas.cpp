/*
 * Turns a frame of pointer, wheel and keyboard input into calls on the widgets under a canvas.
 * process_input sets the scale, drops stale targets and converts the pointer to reference pixels,
 * which the hit tests and pointer events then use. Handles to the pressed selectable, the open
 * drop-down and the focused field carry state from one event to the next, and each is tested for
 * null before use.
 */
#include "platform/widgets/canvas.h"

#include <cmath>

#include "platform/engine.h"

namespace platform {
namespace {

// Inactive objects are found too; destroyed ones are skipped together with everything under them.
Game_Object* find_under(const Game_Object& o, std::string_view name) {
    for (auto* c : o.children()) {
        if (c->is_destroyed()) continue;
        if (c->name == name) return c;
        if (auto* found = find_under(*c, name)) return found;
    }
    return nullptr;
}

// Follows the order of walk(), an object's own widgets before its children, but stops at the first
// match. rect is written only when a widget is found.
const Widget* first_in(const Game_Object& o, const Placement& place, Rect& rect) {
    if (!o.active_self()) return nullptr;
    for (auto& b : o.behaviours())
        if (const auto* w = dynamic_cast<const Widget*>(b.get()); w && w->enabled) {
            rect = place.rect();
            return w;
        }
    for (const auto* c : o.children())
        if (!c->is_destroyed())
            if (const Widget* w = first_in(*c, place.inside(*c), rect)) return w;
    return nullptr;
}

}  // namespace

const Widget* Canvas::first_shown(Rect& rect) const {
    if (!is_active()) return nullptr;
    return first_in(object(), {this->rect(), {1, 1}, {}}, rect);
}

float Canvas::scale_for(float window_w, float window_h) const {
    // The negated tests also catch NaN, which a plain <= 0 would let through.
    if (!(window_w > 0) || !(window_h > 0)) return 1;
    // Blends the two ratios in log space, so a window twice as wide and half
    // as tall keeps scale 1 at match 0.5.
    const float lw = std::log2(window_w / reference_size.x), lh = std::log2(window_h / reference_size.y);
    // A 3840x1080 window gives lw = 1 and lh = 0; match 0.5 blends them to 0.5, a scale of about
    // 1.41.
    return std::exp2(lerp(lw, lh, match));
}

void Canvas::set_window_size(Vec2 window_pixels) {
    if (!(window_pixels.x > 0) || !(window_pixels.y > 0)) return;
    window_ = window_pixels;
    scale_ = scale_for(window_pixels.x, window_pixels.y);
}

Game_Object* Canvas::find(std::string_view name) const { return find_under(object(), name); }

Widget* Canvas::hit_at(Vec2 point) const {
    Widget* hit = nullptr;
    // Widgets come in draw order, so a later match overwrites an earlier one and the top-most
    // remains.
    walk([&](Widget& w, const Rect& r, const Rect& clip, Vec2) {
        if (w.raycast_target && r.contains(point) && clip.contains(point)) hit = &w;
    });
    return hit;
}

Selectable* Canvas::widget_at(Vec2 point) const {
    Widget* hit = hit_at(point);
    if (!hit) return nullptr;
    // The hit may be a caption inside a button, so the search climbs through the parents, no
    // further than the canvas object. A disabled selectable is passed over.
    for (const Game_Object* o = &hit->object(); o; o = o->parent()) {
        for (auto& b : o->behaviours())
            if (auto* s = dynamic_cast<Selectable*>(b.get()); s && s->enabled) return s;
        if (o == &object()) break;
    }
    return nullptr;
}

void Canvas::press(Vec2 point) {
    pointer_down(point);
    pointer_up(point);
}

void Canvas::pointer_down(Vec2 point) {
    drop_stale();
    pressed_ = {};
    if (Dropdown* d = open_dropdown_.get()) {
        // The open list sits above everything; a press anywhere else only closes it.
        const int row = d->option_at(point, d->rect());
        // The list is closed and its handle cleared before set_value, so a list opened by a value
        // handler is not forgotten here.
        d->hide();
        open_dropdown_ = {};
        if (row >= 0) d->set_value(row);
        return;
    }
    Selectable* target = widget_at(point);
    if (Input_Field* f = focused_.get(); f && f != target) {
        // Cleared before end_edit, whose handlers may focus another field; clearing afterwards
        // would wipe that new focus.
        focused_ = {};
        f->end_edit();
    }
    if (!target || !target->can_react()) return;
    pressed_ = target->handle_as<Selectable>();
    target->pointer_press(point, target->rect());
}

void Canvas::pointer_drag(Vec2 point) {
    Selectable* s = pressed_.get();
    if (s && s->can_react()) s->pointer_drag(point, s->rect());
}

void Canvas::pointer_up(Vec2 point) {
    Selectable* s = pressed_.get();
    pressed_ = {};
    if (!s) return;
    // The release arrives even when the pointer has left the widget or it can no longer react; the
    // click needs both conditions to hold.
    s->pointer_release(point, s->rect());
    if (s->can_react() && widget_at(point) == s) s->pointer_click(point, s->rect());
}

void Canvas::scroll(Vec2 point, float axis_units) {
    Widget* hit = hit_at(point);
    if (!hit) return;
    for (const Game_Object* o = &hit->object(); o; o = o->parent()) {
        // A view that is not visible is passed over, so an outer one can take the wheel.
        if (auto* view = o->get<Scroll_View>(); view && view->visible()) {
            view->scroll_by(axis_units);
            return;
        }
        if (o == &object()) return;
    }
}

void Canvas::opened(Dropdown& dropdown) {
    if (Dropdown* other = open_dropdown_.get(); other && other != &dropdown) other->hide();
    open_dropdown_ = dropdown.handle_as<Dropdown>();
}

void Canvas::focused(Input_Field& field) {
    if (Input_Field* other = focused_.get(); other && other != &field) other->end_edit();
    focused_ = field.handle_as<Input_Field>();
}

void Canvas::drop_stale() {
    if (Dropdown* d = open_dropdown_.get(); d && (!d->is_open() || !d->can_react())) {
        d->hide();
        open_dropdown_ = {};
    }
    // A direct end_edit() leaves this handle set, so the field's own flag is checked as well;
    // end_edit then returns at once.
    if (Input_Field* f = focused_.get(); f && (!f->is_focused() || !f->can_react())) {
        focused_ = {};
        f->end_edit();
    }
}

void Canvas::process_input(const Input& input) {
    // Comes first because to_reference divides by the scale set here.
    set_window_size(input.window_size());
    drop_stale();
    const Vec2 p = to_reference(input.pointer_position());
    // Down is handled before up, so a press and release within one frame still click.
    if (input.pointer_down()) pointer_down(p);
    else if (input.pointer_held() && p != last_pointer_) pointer_drag(p);
    if (input.pointer_up()) pointer_up(p);
    last_pointer_ = p;
    if (input.scroll_wheel() != 0) scroll(p, input.scroll_wheel());
    // Read after the pointer events, so a field focused by this frame's click also gets this
    // frame's text. Enter and escape come last, so on_end_edit sees the finished text.
    if (Input_Field* f = focused_.get()) {
        f->type(input.typed_text());
        if (input.key_down(Key::backspace)) f->backspace();
        if (input.key_down(Key::enter) || input.key_down(Key::escape)) {
            focused_ = {};
            f->end_edit();
        }
    }
}

void Canvas::update() {
    if (reads_engine_input) process_input(scene().engine().input());
}

}  // namespace platform
