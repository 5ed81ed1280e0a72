#pragma once
// A drop-down list. A click opens its option list below it (the canvas then
// routes the next press to the list: an option picks it, anywhere else just
// closes). The value is an option index, clamped to the options.
#include <string>
#include <vector>

#include "platform/sprite.h"
#include "platform/widgets/listener_list.h"
#include "platform/widgets/widget.h"

namespace platform {

struct Dropdown_Option {
    std::string text;
    Sprite_Id image = no_sprite;
};

class Dropdown : public Selectable {
public:
    Listener_List<int> on_value_changed;
    // Height of one row of the open list; 0 uses the drop-down's own height.
    float item_height = 0;

    const std::vector<Dropdown_Option>& options() const { return options_; }
    void add_options(const std::vector<std::string>& texts);
    void add_option(Dropdown_Option option) { options_.push_back(std::move(option)); }
    // Clears the list; the value stays as a number and reads as 0 once clamped.
    void clear_options();

    int value() const { return value_; }
    void set_value(int index) { apply(index, true); }
    void set_value_without_notify(int index) { apply(index, false); }
    // The text of the chosen option, or "" without options.
    const std::string& caption() const;

    bool is_open() const { return open_; }
    void show();
    void hide();
    // The open list's row i below rect (the drop-down's own rect).
    Rect option_rect(int index, const Rect& rect) const;
    // The row at point, or -1.
    int option_at(Vec2 point, const Rect& rect) const;

    void pointer_click(Vec2 point, const Rect& rect) override;
    Widget_Kind kind() const override { return Widget_Kind::dropdown; }
    void on_destroy() override { hide(); }

private:
    void apply(int index, bool notify);

    std::vector<Dropdown_Option> options_;
    int value_ = 0;
    bool open_ = false;
};

}  // namespace platform
