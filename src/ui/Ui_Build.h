#pragma once
// The few shapes every screen of the shell is built from: a placed node, a box, a
// text and a button with its caption. Layout numbers stay in the builders that
// call these, one place per screen.
#include <functional>
#include <string>

#include "art/ui_art.h"
#include "platform/widgets/widgets.h"

// Where a widget sits in its parent: a point anchor (0-1 on each axis), the pivot
// of the widget on it, an offset in reference pixels (y down) and the size.
struct Ui_Place {
    platform::Vec2 anchor{0.5f, 0.5f};
    platform::Vec2 pivot{0.5f, 0.5f};
    platform::Vec2 offset;
    platform::Vec2 size{100, 100};
    bool fill = false;  // stretched over the parent instead
};

// Pinned by its own matching point: anchor (0, 0) puts its top-left corner on the
// parent's top-left corner, (0.5, 1) its bottom middle on the parent's.
constexpr Ui_Place ui_at(platform::Vec2 anchor, platform::Vec2 size, platform::Vec2 offset = {}) {
    return {anchor, anchor, offset, size, false};
}
// For backdrops, veils and captions.
inline constexpr Ui_Place ui_fill{{0, 0}, {0, 0}, {0, 0}, {0, 0}, true};

platform::Game_Object& ui_node(platform::Game_Object& parent, std::string name, const Ui_Place& place);
platform::Image& ui_box(platform::Game_Object& parent, std::string name, const Ui_Place& place, platform::Color color);
// A box drawn with one of the interface's frames.
platform::Image& ui_frame(platform::Game_Object& parent, std::string name, const Ui_Place& place, art::Ui_Frame frame);
platform::Label& ui_label(platform::Game_Object& parent, std::string name, const Ui_Place& place, std::string text,
                          float font_size, platform::Color color,
                          platform::Text_Align align = platform::Text_Align::center);
// A box that reacts to clicks, with its caption as the child "Text".
platform::Button& ui_button(platform::Game_Object& parent, std::string name, const Ui_Place& place, std::string caption,
                            std::function<void()> on_click);

// Stacks its shown children downwards from its top, `spacing` apart, so that a
// hidden entry leaves no hole in a menu.
class Ui_Column : public platform::Behaviour {
public:
    float spacing = 0;
    void update() override;
};

// The shell's colours, so every screen reads alike.
namespace ui_color {
inline constexpr platform::Color text{0.93f, 0.95f, 1.0f, 1};
inline constexpr platform::Color dim_text{0.65f, 0.7f, 0.82f, 1};
inline constexpr platform::Color veil{0, 0, 0, 0.55f};
inline constexpr platform::Color warning{0.75f, 0.18f, 0.18f, 1};
}  // namespace ui_color
