#pragma once
// Draws a widget tree with Dear ImGui's draw lists, scaled from the canvas's
// reference size to the window. Presses never go through ImGui: the canvas reads
// the engine's input and hit-tests its own tree, so what is drawn here is only
// the look, including the pointer feedback (hovered selectables grow a little,
// pressed ones shrink and darken, disabled ones grey out).
#include <imgui.h>

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/sdl/font_atlas.h"
#include "platform/sdl/text_extent.h"
#include "platform/sdl/texture_cache.h"
#include "platform/widgets/widgets.h"

namespace platform::sdl {

class Widget_Drawer {
public:
    Widget_Drawer(Texture_Cache& textures, Font_Atlas& fonts) : textures_(textures), fonts_(fonts) {}

    // pointer is in window pixels; time drives the caret's blink. With veil_drawn
    // the leading veil (below) is left out: the scene's drawer laid it already.
    void draw(const Canvas& canvas, ImDrawList& list, Vec2 pointer, bool pointer_held, double time,
              bool veil_drawn = false);
    // The colour of a plain box over the whole window that is drawn first, with no
    // selectable to change its look (the title's dimming of the sky), for a scene
    // drawer that can lay it over its own picture: the software renderer blends it
    // as geometry, pixel by pixel, which was a third of a title frame.
    std::optional<SDL_Color> leading_veil(const Canvas& canvas, Vec2 window) const;

    // Where each shown label's text lands, in window pixels, laid out as it is drawn:
    // so a check can find text that spills out of its box or its parent.
    std::vector<Text_Extent> text_extents(const Canvas& canvas);

private:
    struct Look {
        float grow = 1;   // scale about the selectable's centre
        float shade = 1;  // multiplies the colour
        float alpha = 1;
    };
    Look look_of(const Widget& w) const;
    // Text keeps its shape under an uneven scale, sized to fit the narrower axis.
    float text_scale() const { return std::min(widget_scale_.x, widget_scale_.y); }
    ImVec2 to_window(Vec2 reference) const { return {reference.x * scale_, reference.y * scale_}; }
    // A widget rect in window pixels, with the look's growth about its selectable.
    void window_rect(const Rect& r, const Look& look, ImVec2& a, ImVec2& b) const;

    void image(const Image& w, const Rect& r, const Look& look);
    void label(const Label& w, const Rect& r, const Look& look);
    void toggle(const Toggle& w, const Rect& r, const Look& look);
    void bar(float from, float to, Slide_Direction direction, const Rect& r, const Look& look, bool handle);
    void dropdown(const Dropdown& w, const Rect& r, const Look& look);
    void dropdown_list(const Dropdown& w);
    void input_field(const Input_Field& w, const Rect& r, const Look& look);
    void text(const char* begin, const char* end, float size, ImVec2 a, ImVec2 b, ImU32 color, Text_Align align, bool wrap);
    // Calls line(face, drawn size, top-left, width, begin, end) for each line as drawn.
    template <class Line>
    void lay_out_text(const char* begin, const char* end, float size, ImVec2 a, ImVec2 b, Text_Align align, bool wrap,
                      Line&& line);

    Texture_Cache& textures_;
    Font_Atlas& fonts_;
    ImDrawList* list_ = nullptr;
    float scale_ = 1;
    Vec2 widget_scale_{1, 1};  // of the widget being drawn, from the walk
    double time_ = 0;
    const Selectable* hovered_ = nullptr;
    bool held_ = false;
    Rect hovered_rect_;
    static constexpr float most_hover_growth = 8;  // reference pixels across the hovered widget
};

}  // namespace platform::sdl
