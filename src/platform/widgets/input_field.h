#pragma once
// A one-line text field. A click focuses it; while focused, the canvas feeds it
// the typed text, backspace, and enter or escape (which end the edit). Text is
// UTF-8; the character limit counts code points, and line breaks and other
// control characters are dropped so a name can never hold them.
#include <string>
#include <string_view>

#include "platform/widgets/listener_list.h"
#include "platform/widgets/widget.h"

namespace platform {

class Input_Field : public Selectable {
public:
    Listener_List<const std::string&> on_value_changed;
    Listener_List<const std::string&> on_end_edit;
    std::string placeholder;
    Color text_color{0, 0, 0, 1};
    float font_size = 24;

    const std::string& text() const { return text_; }
    // Filtered and cut to the limit; notifies on a change.
    void set_text(std::string_view text) { apply(text, true); }
    void set_text_without_notify(std::string_view text) { apply(text, false); }
    // 0 means no limit. Lowering it cuts the text (notifying).
    int character_limit() const { return limit_; }
    void set_character_limit(int limit);

    bool is_focused() const { return focused_; }
    void focus();
    // Leaves the field and calls on_end_edit with the text; nothing when not focused.
    void end_edit();
    // What the canvas feeds a focused field.
    void type(std::string_view utf8);
    void backspace();

    void pointer_click(Vec2, const Rect&) override { focus(); }
    Widget_Kind kind() const override { return Widget_Kind::input_field; }
    void on_destroy() override { focused_ = false; }

private:
    void apply(std::string_view text, bool notify);

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
};

}  // namespace platform
