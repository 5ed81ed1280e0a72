/*
 * Keeps an option list, a chosen index and an open flag. show tells the canvas, which closes
 * another open list and sends the next press here through option_at.
 */
#include "platform/widgets/dropdown.h"

#include <algorithm>

#include "platform/widgets/canvas.h"

namespace platform {

void Dropdown::add_options(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, no_sprite});
}

void Dropdown::clear_options() {
    options_.clear();
    hide();
}

void Dropdown::apply(int index, bool notify) {
    // With three options, index 7 becomes 2; with none, everything becomes 0.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    const int v = std::clamp(index, 0, last);
    if (v == value_) return;
    value_ = v;
    if (notify) on_value_changed.invoke(v);
}

const std::string& Dropdown::caption() const {
    static const std::string none;
    // value_ can lie past the end after clear_options, which leaves it unchanged.
    if (value_ < 0 || static_cast<size_t>(value_) >= options_.size()) return none;
    return options_[static_cast<size_t>(value_)].text;
}

void Dropdown::show() {
    if (open_ || options_.empty() || !can_react()) return;
    Canvas* c = canvas();
    if (!c) return;
    open_ = true;
    c->opened(*this);
}

void Dropdown::hide() { open_ = false; }

Rect Dropdown::option_rect(int index, const Rect& rect) const {
    const float h = item_height > 0 ? item_height : rect.h;
    // Rows stack down from the bottom edge: with the bottom at 100 and height 30, row 2 starts at
    // y 160.
    return {rect.x, rect.bottom() + h * static_cast<float>(index), rect.w, h};
}

int Dropdown::option_at(Vec2 point, const Rect& rect) const {
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        if (option_rect(i, rect).contains(point)) return i;
    return -1;
}

void Dropdown::pointer_click(Vec2, const Rect&) {
    if (open_)
        hide();
    else
        show();
}

}  // namespace platform
