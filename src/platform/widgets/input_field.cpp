/*
 * Setting, typing, backspace and a changed limit all go through apply(), which repairs and filters
 * the text and calls handlers only when the result differs and notifying is asked for. Focus is
 * kept on both sides: the field sets its flag, then tells the canvas, which ends another field's
 * edit.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>

#include "platform/utf8.h"
#include "platform/widgets/canvas.h"

namespace platform {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Keeps whole code points up to the limit, without control characters.
std::string filtered(std::string_view in, int limit) {
    std::string out;
    out.reserve(in.size());
    int count = 0;
    for (size_t i = 0; i < in.size();) {
        size_t end = i + 1;
        while (end < in.size() && continuation(in[end])) ++end;
        const auto lead = static_cast<unsigned char>(in[i]);
        const bool control = lead < 0x20 || lead == 0x7F;
        if (!control && !continuation(in[i])) {
            // With limit 3, "ab", a line break and "cde" give "abc": the dropped break does not
            // count.
            if (limit > 0 && count == limit) break;
            out.append(in.substr(i, end - i));
            ++count;
        }
        i = end;
    }
    return out;
}

}  // namespace

void Input_Field::apply(std::string_view text, bool notify) {
    // Builds a new string before text_ changes, because text may be a view into text_, as from
    // backspace().
    std::string next = filtered(valid_utf8(text), limit_);
    if (next == text_) return;
    text_ = std::move(next);
    if (notify) on_value_changed.invoke(text_);
}

void Input_Field::set_character_limit(int limit) {
    limit_ = std::max(limit, 0);
    apply(text_, true);
}

void Input_Field::focus() {
    if (focused_ || !can_react()) return;
    Canvas* c = canvas();
    if (!c) return;
    focused_ = true;
    c->focused(*this);
}

void Input_Field::end_edit() {
    if (!focused_) return;
    // Cleared before the handlers run, so an end_edit() called from one of them does nothing.
    focused_ = false;
    on_end_edit.invoke(text_);
}

void Input_Field::type(std::string_view utf8) {
    if (!focused_ || utf8.empty()) return;
    std::string next = text_;
    next.append(utf8);
    apply(next, true);
}

void Input_Field::backspace() {
    if (!focused_ || text_.empty()) return;
    // Steps back to the lead byte: for E4 B8 AD, cut goes 2, 1, 0 and the whole character goes.
    size_t cut = text_.size() - 1;
    while (cut > 0 && continuation(text_[cut])) --cut;
    apply(std::string_view(text_).substr(0, cut), true);
}

}  // namespace platform
