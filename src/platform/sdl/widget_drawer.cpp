/*
 * Turns a canvas's widget tree into Dear ImGui draw-list commands, in window pixels. Each draw
 * call first stores the frame's scale, time, list and hovered widget in members, then walks the
 * widgets, works out a look for each and passes it to the painter for its kind. The painters
 * depend on that stored state, so they only make sense inside the walk. Text has a single layout
 * routine, shared by drawing and by the measuring of label extents, so both break and place lines
 * alike.
 */
#include "platform/sdl/widget_drawer.h"

#include <imgui_internal.h>  // ImTextCharFromUtf8, the decoder the drawing uses

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform::sdl {
namespace {

// A text close to its face's size is drawn at exactly that size: glyphs scaled by a
// few percent are sampled between texels, and one-pixel strokes fade (the bar of a
// "+" all but vanished).
float drawn_size(const ImFont& face, float size) {
    // With a 20-pixel face, sizes from 18.8 to 21.2 are drawn at 20, while 22 stays 22.
    return std::abs(size - face.FontSize) <= face.FontSize * 0.06f ? face.FontSize : size;
}

// The built-in look of the controls that carry no picture of their own.
constexpr Color control_back{0.10f, 0.12f, 0.24f, 0.92f};
// Edge also colours the handle of a scroll bar, and fill the border of a focused input field.
constexpr Color control_edge{0.42f, 0.52f, 0.80f, 1};
constexpr Color control_fill{0.35f, 0.70f, 0.95f, 1};
constexpr Color control_handle{0.96f, 0.97f, 1, 1};
constexpr Color control_text{0.95f, 0.96f, 1, 1};
constexpr Color control_hint{0.62f, 0.66f, 0.80f, 1};
constexpr Color check_mark{0.49f, 0.85f, 0.48f, 1};

// Shade scales only the colour channels and alpha only the opacity. Results are clamped, then
// rounded to the nearest step: 0.35 at shade 0.6 is 0.21 * 255 = 53.55, stored as 54.
ImU32 to_im(Color c, float shade = 1, float alpha = 1) {
    const auto b = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r * shade), b(c.g * shade), b(c.b * shade), b(c.a * alpha));
}

// An object counts as being under itself, so a hovered widget reacts along with its children.
bool under(const Game_Object* o, const Game_Object& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

// Gives the colour of the canvas's first shown widget when that is a plain image covering the
// whole window, so that it can be laid down without the draw list. The veil_drawn flag of draw
// then skips the first widget walked, which has to be this same one.
std::optional<SDL_Color> Widget_Drawer::leading_veil(const Canvas& canvas, Vec2 window) const {
    Rect r;
    const Widget* w = canvas.first_shown(r);
    if (!w || w->kind() != Widget_Kind::image) return std::nullopt;
    const auto& box = static_cast<const Image&>(*w);
    if (box.sprite != no_sprite || box.fill_method != Fill_Method::none) return std::nullopt;
    // look_of dims disabled widgets and shades what lies under a held one. The colour returned
    // here carries neither, so an image with a Selectable on it or above it is turned down.
    for (const Game_Object* o = &w->object(); o; o = o->parent())
        if (o->get<Selectable>()) return std::nullopt;
    const float s = canvas.scale();
    // The rect is in reference units and the window in pixels: at scale 1.5 a 1280 x 720 rect at
    // the origin covers a 1920 x 1080 window, but not one that is 1921 wide.
    if (r.x * s > 0 || r.y * s > 0 || r.right() * s < window.x || r.bottom() * s < window.y) return std::nullopt;
    // Packed by to_im as in image(), so both routes round to the same colour. ImGui's shifts
    // unpack it because the channel order is a build option of ImGui.
    const ImU32 c = to_im(box.color);
    return SDL_Color{static_cast<Uint8>(c >> IM_COL32_R_SHIFT), static_cast<Uint8>(c >> IM_COL32_G_SHIFT),
                     static_cast<Uint8>(c >> IM_COL32_B_SHIFT), static_cast<Uint8>(c >> IM_COL32_A_SHIFT)};
}

// The caller's list is borrowed for this call only. The pointer comes in window pixels and is
// converted to reference units for the hit test.
void Widget_Drawer::draw(const Canvas& canvas, ImDrawList& list, Vec2 pointer, bool pointer_held, double time,
                         bool veil_drawn) {
    list_ = &list;
    scale_ = canvas.scale();
    time_ = time;
    held_ = pointer_held;
    // While a dropdown is open nothing under the pointer may light up, as its list may be covering
    // those widgets.
    hovered_ = canvas.open_dropdown() ? nullptr : canvas.widget_at(canvas.to_reference(pointer));
    if (hovered_ && !hovered_->can_react()) hovered_ = nullptr;
    if (hovered_) hovered_rect_ = hovered_->rect();

    bool skip = veil_drawn;
    canvas.walk([&](Widget& w, const Rect& r, const Rect& clip, Vec2 widget_scale) {
        // The exchange clears the flag at the first widget, so just that one is left out.
        // Returning here, before the clip rect is pushed, keeps pushes and pops paired.
        if (std::exchange(skip, false)) return;
        // A mirrored widget has a negative scale; border widths and other sizes need its
        // magnitude.
        widget_scale_ = {std::abs(widget_scale.x), std::abs(widget_scale.y)};
        const Look look = look_of(w);
        // Passing true intersects this clip with the one already on the list, so a widget can
        // narrow the drawing area but not widen it.
        list.PushClipRect(to_window({clip.x, clip.y}), to_window({clip.right(), clip.bottom()}), true);
        switch (w.kind()) {
            case Widget_Kind::image: image(static_cast<const Image&>(w), r, look); break;
            case Widget_Kind::label: label(static_cast<const Label&>(w), r, look); break;
            case Widget_Kind::toggle: toggle(static_cast<const Toggle&>(w), r, look); break;
            case Widget_Kind::slider: {
                const auto& s = static_cast<const Slider&>(w);
                // The filled part runs from the start of the track to the value, with the knob at
                // its end.
                bar(0, s.normalized_value(), s.direction, r, look, true);
                break;
            }
            case Widget_Kind::scrollbar: {
                const auto& s = static_cast<const Scrollbar&>(w);
                // The floor of 0.05 keeps the handle of a very long list visible.
                const float size = std::clamp(s.size(), 0.05f, 1.0f);
                // The handle travels over what its own length leaves free: at size 0.25, value 0.5
                // gives 0.375 to 0.625, and value 1 gives 0.75 to 1, never past the end.
                bar(s.value() * (1 - size), s.value() * (1 - size) + size, s.direction, r, look, false);
                break;
            }
            case Widget_Kind::dropdown: dropdown(static_cast<const Dropdown&>(w), r, look); break;
            case Widget_Kind::input_field: input_field(static_cast<const Input_Field&>(w), r, look); break;
            case Widget_Kind::button:
            case Widget_Kind::scroll_view: break;  // drawn by their images and children
        }
        list.PopClipRect();
    });
    // The open list lies over everything else.
    if (const Dropdown* open = canvas.open_dropdown()) dropdown_list(*open);
    // The list belongs to the caller and may be gone after this call, so the pointer is not kept.
    list_ = nullptr;
    widget_scale_ = {1, 1};
}

// Dimming comes from the widget's own Selectable, while the hover effect reaches everything under
// the hovered widget. Shades multiply: a disabled child of a held widget ends at 0.6 * 0.8 = 0.48.
Widget_Drawer::Look Widget_Drawer::look_of(const Widget& w) const {
    Look look;
    if (const auto* own = w.object().get<Selectable>(); own && !own->interactable) {
        look.shade = 0.6f;
        look.alpha = 0.85f;
    }
    if (hovered_ && under(&w.object(), hovered_->object())) {
        // A few pixels at most: a wide row grown by a share would spill over its list.
        const float side = std::max({hovered_rect_.w, hovered_rect_.h, 1.0f});
        // The longer side changes by 4 percent or by most_hover_growth reference units, whichever
        // is less. The floor of 1 on side avoids dividing by zero for an empty rect.
        const float change = std::min(0.04f, most_hover_growth / side);
        look.grow = held_ ? 1 - change : 1 + change;
        if (held_) look.shade *= 0.8f;
    }
    return look;
}

// Growth is about the centre of the hovered widget, not of the rect passed in, so a button's
// picture and label move as one. With that centre at x 100 and grow 1.04, a child from 80 to 90
// goes to 79.2 and 89.6. hovered_rect_ is valid here because look_of changes grow only while
// something is hovered.
void Widget_Drawer::window_rect(const Rect& r, const Look& look, ImVec2& a, ImVec2& b) const {
    Vec2 lo{r.x, r.y}, hi{r.right(), r.bottom()};
    if (look.grow != 1) {
        const Vec2 c = hovered_rect_.center();
        lo = c + (lo - c) * look.grow;
        hi = c + (hi - c) * look.grow;
    }
    a = to_window(lo);
    b = to_window(hi);
}

void Widget_Drawer::image(const Image& w, const Rect& r, const Look& look) {
    // The entry lives in the cache's vector, which may be reallocated when another sprite is asked
    // for, so the reference must not outlast this call. A null texture means the image is painted
    // as flat colour.
    const Texture_Cache::Entry& e = textures_.sprite(w.sprite);
    const ImU32 color = to_im(w.color, look.shade, look.alpha);
    ImVec2 a, b;
    window_rect(r, look, a, b);
    if (e.texture && w.preserve_aspect && e.image->height > 0) {
        // Fitted inside the rect, centred.
        const float aspect = static_cast<float>(e.image->width) / static_cast<float>(e.image->height);
        const float rw = b.x - a.x, rh = b.y - a.y;
        // A 200 x 100 picture in a 100 x 100 rect has aspect 2: the width is min(100, 200) = 100,
        // the height 50, and the top moves down by 25.
        const float fw = std::min(rw, rh * aspect), fh = fw / aspect;
        a = {a.x + (rw - fw) / 2, a.y + (rh - fh) / 2};
        // Uses the corner moved on the line before, so the two must stay in this order.
        b = {a.x + fw, a.y + fh};
    }
    // The draw list stores this pointer, not the pixels, so the texture has to live until the list
    // is rendered.
    auto* tex = static_cast<ImTextureID>(e.texture);

    if (w.fill_method == Fill_Method::radial_360) {
        const float amount = w.fill_amount();
        if (amount <= 0) return;
        // A fan from the centre, clockwise from the top (counter-clockwise reversed).
        const ImVec2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const float rx = (b.x - a.x) / 2, ry = (b.y - a.y) / 2;
        // A full turn takes 48 triangles and a quarter 12; the floor of 2 keeps very small amounts
        // drawable.
        const int steps = std::max(2, static_cast<int>(48 * amount));
        const float dir = w.fill_reversed ? -1.0f : 1.0f;
        const auto at = [&](int i) {
            const float t = amount * 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
            // A square's edge at this angle, so the fill reaches the corners.
            const float sx = std::sin(t) * dir, sy = -std::cos(t);
            // Pushes the point on the unit circle out to the square from -1 to 1: at 45 degrees
            // both parts are about 0.707, k is about 1.414 and the point is the corner. The larger
            // part never falls below 0.707, so the division cannot fail.
            const float k = 1 / std::max(std::abs(sx), std::abs(sy));
            return ImVec2{sx * k, sy * k};
        };
        if (tex) list_->PushTextureID(tex);
        // Without a picture the fan samples the white texel of the font atlas, which leaves just
        // the vertex colour.
        const ImVec2 uv_white = ImGui::GetFontTexUvWhitePixel();
        // The loop below must write exactly this many vertices and indices, three of each per
        // step.
        list_->PrimReserve(steps * 3, steps * 3);
        for (int i = 0; i < steps; ++i) {
            const ImVec2 p0 = at(i), p1 = at(i + 1);
            const auto vtx = [&](ImVec2 unit) {
                // Texture coordinates follow the position in the square, so the picture stays
                // still while the fan uncovers it.
                const ImVec2 uv = tex ? ImVec2{(unit.x + 1) / 2, (unit.y + 1) / 2} : uv_white;
                list_->PrimWriteVtx({c.x + unit.x * rx, c.y + unit.y * ry}, uv, color);
                // PrimWriteVtx has already moved the counter on, so the vertex just written is one
                // behind it.
                list_->PrimWriteIdx(static_cast<ImDrawIdx>(list_->_VtxCurrentIdx - 1));
            };
            vtx({0, 0});
            vtx(p0);
            vtx(p1);
        }
        if (tex) list_->PopTextureID();
        return;
    }

    // Horizontal and vertical fills show the part of the picture they cover.
    Rect full{a.x, a.y, b.x - a.x, b.y - a.y};
    const Rect part = w.filled_rect(full);
    if (part.w <= 0 || part.h <= 0) return;
    const ImVec2 pa{part.x, part.y}, pb{part.right(), part.bottom()};
    if (!tex) {
        list_->AddRectFilled(pa, pb, color);
        return;
    }
    // The picture is cut, not squeezed: with the left half filled, u runs from 0 to 0.5.
    const ImVec2 uv0{(part.x - full.x) / full.w, (part.y - full.y) / full.h};
    const ImVec2 uv1{(part.right() - full.x) / full.w, (part.bottom() - full.y) / full.h};
    const Bitmap_Border& border = e.image->border;
    // The or of the borders is zero only when all four are. A partly filled image is drawn as one
    // stretched quad even if it has borders.
    if (w.fill_method != Fill_Method::none || (border.left | border.right | border.top | border.bottom) == 0) {
        list_->AddImage(tex, pa, pb, uv0, uv1, color);
        return;
    }
    // 9-slice: corners keep their size (one picture pixel per reference pixel,
    // times the widget's scale), shrunk together when the rect is smaller than
    // the two of them.
    const float iw = static_cast<float>(e.image->width), ih = static_cast<float>(e.image->height);
    const float sx = scale_ * widget_scale_.x, sy = scale_ * widget_scale_.y;
    float l = border.left * sx, rr = border.right * sx, t = border.top * sy, bt = border.bottom * sy;
    // Two 20-pixel borders in a rect 30 wide give 30 / 40 = 0.75, so each becomes 15. The inner
    // floors of 1 cover an axis without borders. One factor serves both axes, so corners keep
    // their shape.
    const float fit = std::min({1.0f, full.w / std::max(l + rr, 1.0f), full.h / std::max(t + bt, 1.0f)});
    l *= fit, rr *= fit, t *= fit, bt *= fit;
    // Whole-pixel edges: slices meeting inside a pixel leave a seam of
    // half-covered pixels in the software renderer.
    const float xs[4] = {std::round(pa.x), std::round(pa.x + l), std::round(pb.x - rr), std::round(pb.x)};
    const float ys[4] = {std::round(pa.y), std::round(pa.y + t), std::round(pb.y - bt), std::round(pb.y)};
    // These are fractions of the picture and ignore fit, so a shrunken corner still shows its
    // whole border.
    const float us[4] = {0, border.left / iw, 1 - border.right / iw, 1};
    const float vs[4] = {0, border.top / ih, 1 - border.bottom / ih, 1};
    // Slices that rounding or a zero border leaves without width or height are passed over.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                list_->AddImage(tex, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
}

// Breaks the text into lines, places them in the box from a to b and hands each to the callback,
// which draws or measures it. Nothing is called for empty text, a size of zero or less, or when no
// face is found.
template <class Line>
void Widget_Drawer::lay_out_text(const char* begin, const char* end, float size, ImVec2 a, ImVec2 b, Text_Align align,
                                 bool wrap, Line&& line) {
    if (begin == end || size <= 0) return;
    fonts_.learn(begin, end, size);
    ImFont* face = fonts_.face_for(size);
    if (!face) return;
    // From here on wrapping, widths and line height use the size really drawn; with the requested
    // one, centred and right-aligned lines would be off.
    size = drawn_size(*face, size);
    const float wrap_width = wrap ? std::max(b.x - a.x, 1.0f) : FLT_MAX;
    const float font_scale = size / face->FontSize;
    const auto next_line = [&](const char* s) {
        const char* stop = s;
        while (stop < end && *stop != '\n') ++stop;
        if (!wrap) return stop;
        const char* cut = face->CalcWordWrapPositionA(font_scale, s, stop, wrap_width);
        // A cut at s itself would make no progress and the loops would not end, so the rest up to
        // the newline is taken as one line.
        return cut > s ? cut : stop;
    };
    const auto skip_break = [&](const char* s) {
        // Exactly one newline is eaten, so "a\n\nb" has three lines, the middle one blank. After a
        // wrap it is the spaces at the break that go, so the next line does not start indented.
        if (s < end && *s == '\n') return s + 1;
        while (s < end && *s == ' ') ++s;
        return s;
    };
    int lines = 0;
    // The lines are counted first because middle and bottom alignment need the block's height
    // before the first line is placed. Both loops must step in the same way.
    for (const char* s = begin; s < end; s = skip_break(next_line(s))) ++lines;
    const float line_h = size;
    const float block = line_h * static_cast<float>(lines);
    // Relies on Text_Align listing its values row by row, three columns each: value 5 is column 2,
    // row 1, thus right-aligned at mid-height.
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    float y = row == 0 ? a.y : row == 1 ? (a.y + b.y - block) / 2 : b.y - block;
    for (const char* s = begin; s < end; s = skip_break(next_line(s))) {
        const char* e = next_line(s);
        const float w = face->CalcTextSizeA(size, FLT_MAX, 0, s, e).x;
        const float x = column == 0 ? a.x : column == 1 ? (a.x + b.x - w) / 2 : b.x - w;
        // Positions are rounded to whole pixels to keep glyphs sharp. y itself stays unrounded, so
        // the error does not build up from line to line.
        line(*face, size, ImVec2{std::round(x), std::round(y)}, w, s, e);
        y += line_h;
    }
}

void Widget_Drawer::text(const char* begin, const char* end, float size, ImVec2 a, ImVec2 b, ImU32 color, Text_Align align,
                         bool wrap) {
    // Needs list_, so it works only during draw. The lines arrive already broken and are passed on
    // without a wrap width.
    lay_out_text(begin, end, size, a, b, align, wrap,
                 [&](ImFont& face, float drawn, ImVec2 at, float, const char* s, const char* e) {
                     list_->AddText(&face, drawn, at, color, s, e);
                 });
}

// Lays the labels out again without drawing, so it can run outside draw. Hover is cleared and a
// default Look used, which gives the boxes at rest. Text of other controls is not reported.
std::vector<Text_Extent> Widget_Drawer::text_extents(const Canvas& canvas) {
    scale_ = canvas.scale();
    hovered_ = nullptr;
    std::vector<Text_Extent> out;
    canvas.walk([&](Widget& w, const Rect& r, const Rect&, Vec2 widget_scale) {
        if (w.kind() != Widget_Kind::label) return;
        const auto& label = static_cast<const Label&>(w);
        if (label.text.empty()) return;
        widget_scale_ = {std::abs(widget_scale.x), std::abs(widget_scale.y)};
        ImVec2 a, b;
        window_rect(r, Look{}, a, b);
        Text_Extent extent{&label, {}, {a.x, a.y, b.x - a.x, b.y - a.y}};
        bool first = true;
        lay_out_text(label.text.data(), label.text.data() + label.text.size(), label.font_size * scale_ * text_scale(), a, b,
                     label.alignment, label.wrap, [&](ImFont& face, float drawn, ImVec2 at, float width, const char* s, const char* e) {
                         while (s < e) {
                             unsigned c = 0;
                             // The decoder gives the number of bytes it took; at least one is
                             // always skipped, so the loop ends on malformed text as well.
                             s += std::max(ImTextCharFromUtf8(&c, s, e), 1);
                             if (c != ' ' && !face.FindGlyphNoFallback(static_cast<ImWchar>(c))) ++extent.missing_glyphs;
                         }
                         Rect& t = extent.text;
                         if (first) {
                             t = {at.x, at.y, width, drawn};
                         } else {
                             const float left = std::min(t.x, at.x), right = std::max(t.right(), at.x + width);
                             // Lines come from top to bottom, so the top stays that of the first
                             // and the bottom that of the latest. Lines from 10 to 60 and from 20
                             // to 80 join into 10 to 80.
                             t = {left, t.y, right - left, at.y + drawn - t.y};
                         }
                         first = false;
                     });
        // A label whose layout yielded no line, for want of a face or of a positive size, is left
        // out.
        if (!first) out.push_back(extent);
    });
    widget_scale_ = {1, 1};
    return out;
}

void Widget_Drawer::label(const Label& w, const Rect& r, const Look& look) {
    ImVec2 a, b;
    window_rect(r, look, a, b);
    // The font size takes grow as well, since window_rect changes only the box. The step to the
    // face's size can absorb it: with a 20-pixel face, 20 * 1.04 = 20.8 is still drawn at 20.
    text(w.text.data(), w.text.data() + w.text.size(), w.font_size * scale_ * text_scale() * look.grow, a, b, to_im(w.color, look.shade, look.alpha),
         w.alignment, w.wrap);
}

void Widget_Drawer::toggle(const Toggle& w, const Rect& r, const Look& look) {
    ImVec2 a, b;
    window_rect(r, look, a, b);
    const float side = std::min(b.x - a.x, b.y - a.y) * 0.8f;
    // The left margin equals the one above and below: in a 200 x 40 rect the box is 32 wide and
    // sits 4 from the left and 4 from the top.
    const ImVec2 lo{a.x + (b.y - a.y - side) / 2, (a.y + b.y - side) / 2}, hi{lo.x + side, lo.y + side};
    list_->AddRectFilled(lo, hi, to_im(control_back, look.shade, look.alpha), side * 0.2f);
    list_->AddRect(lo, hi, to_im(control_edge, look.shade, look.alpha), side * 0.2f, 0, std::max(1.0f, side * 0.08f));
    if (!w.is_on()) return;
    const ImVec2 pts[3] = {{lo.x + side * 0.22f, lo.y + side * 0.52f}, {lo.x + side * 0.42f, lo.y + side * 0.72f},
                           {lo.x + side * 0.80f, lo.y + side * 0.28f}};
    list_->AddPolyline(pts, 3, to_im(check_mark, look.shade, look.alpha), 0, std::max(1.5f, side * 0.14f));
}

// Both ends are fractions of the track, counted from where the direction starts. The handle flag
// picks the slider's look over the scroll bar's.
void Widget_Drawer::bar(float from, float to, Slide_Direction direction, const Rect& r, const Look& look, bool handle) {
    ImVec2 a, b;
    window_rect(r, look, a, b);
    const bool across = direction == Slide_Direction::left_to_right || direction == Slide_Direction::right_to_left;
    const bool backwards = direction == Slide_Direction::right_to_left || direction == Slide_Direction::bottom_to_top;
    // Sliders draw a slim track with a knob, scroll bars a full track with a handle.
    const float thick = handle ? (across ? b.y - a.y : b.x - a.x) * 0.35f : (across ? b.y - a.y : b.x - a.x);
    ImVec2 lo = a, hi = b;
    if (across) {
        lo.y = (a.y + b.y - thick) / 2;
        hi.y = lo.y + thick;
    } else {
        lo.x = (a.x + b.x - thick) / 2;
        hi.x = lo.x + thick;
    }
    const float round = thick / 2;
    list_->AddRectFilled(lo, hi, to_im(control_back, look.shade, look.alpha), round);
    // Window y grows downwards, so bottom to top is a backwards direction, where 0.25 lands at
    // 0.75 of the track.
    const auto point = [&](float f) {
        const float t = backwards ? 1 - f : f;
        return across ? ImVec2{lo.x + (hi.x - lo.x) * t, lo.y} : ImVec2{lo.x, lo.y + (hi.y - lo.y) * t};
    };
    ImVec2 p0 = point(from), p1 = point(to);
    if (across) {
        p0.y = lo.y, p1.y = hi.y;
    } else {
        p0.x = lo.x, p1.x = hi.x;
    }
    // Backwards directions swap the two ends, and AddRectFilled wants the upper left corner first,
    // so they are sorted.
    const ImVec2 f0{std::min(p0.x, p1.x), std::min(p0.y, p1.y)}, f1{std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
    list_->AddRectFilled(f0, f1, to_im(handle ? control_fill : control_edge, look.shade, look.alpha), round);
    if (!handle) return;
    const ImVec2 knob = across ? ImVec2{point(to).x, (lo.y + hi.y) / 2} : ImVec2{(lo.x + hi.x) / 2, point(to).y};
    // A slider 40 high has a track 14 thick and a knob of radius 15.4. At either end of the range
    // the knob's centre lies on the track's end, so it sticks out by that radius.
    const float radius = thick * 1.1f;
    list_->AddCircleFilled(knob, radius, to_im(control_handle, look.shade, look.alpha), 24);
    list_->AddCircle(knob, radius, to_im(control_edge, look.shade, look.alpha), 24, std::max(1.0f, radius * 0.15f));
}

// Paints the closed control only. Everything is measured from its height h: the text is half of
// it, and the arrow sits in a square of side h at the right, which the caption's box leaves free.
void Widget_Drawer::dropdown(const Dropdown& w, const Rect& r, const Look& look) {
    ImVec2 a, b;
    window_rect(r, look, a, b);
    const float h = b.y - a.y;
    list_->AddRectFilled(a, b, to_im(control_back, look.shade, look.alpha), h * 0.2f);
    list_->AddRect(a, b, to_im(control_edge, look.shade, look.alpha), h * 0.2f, 0, std::max(1.0f, h * 0.05f));
    const std::string& caption = w.caption();
    text(caption.data(), caption.data() + caption.size(), h * 0.5f, {a.x + h * 0.3f, a.y}, {b.x - h, b.y},
         to_im(control_text, look.shade, look.alpha), Text_Align::left, false);
    const ImVec2 c{b.x - h * 0.5f, (a.y + b.y) / 2};
    const float s = h * 0.16f;
    list_->AddTriangleFilled({c.x - s, c.y - s * 0.6f}, {c.x + s, c.y - s * 0.6f}, {c.x, c.y + s * 0.7f},
                             to_im(control_text, look.shade, look.alpha));
}

void Widget_Drawer::dropdown_list(const Dropdown& w) {
    const Rect r = w.rect();
    const int n = static_cast<int>(w.options().size());
    // With no options the last row would be asked for at index -1.
    if (n == 0) return;
    const Rect first = w.option_rect(0, r), last = w.option_rect(n - 1, r);
    // One panel spans from the first row to the last, which takes the rows to lie in one run in
    // index order.
    list_->AddRectFilled(to_window({first.x, first.y}), to_window({last.right(), last.bottom()}), to_im(control_back), 6 * scale_);
    for (int i = 0; i < n; ++i) {
        const Rect row = w.option_rect(i, r);
        const ImVec2 a = to_window({row.x, row.y}), b = to_window({row.right(), row.bottom()});
        // The tint goes under the text, as it is drawn first, and a value that matches no row
        // marks none.
        if (i == w.value()) list_->AddRectFilled(a, b, to_im({control_fill.r, control_fill.g, control_fill.b, 0.35f}));
        const std::string& t = w.options()[static_cast<size_t>(i)].text;
        text(t.data(), t.data() + t.size(), (b.y - a.y) * 0.5f, {a.x + (b.y - a.y) * 0.3f, a.y}, b, to_im(control_text),
             Text_Align::left, false);
    }
}

void Widget_Drawer::input_field(const Input_Field& w, const Rect& r, const Look& look) {
    ImVec2 a, b;
    window_rect(r, look, a, b);
    const float h = b.y - a.y;
    list_->AddRectFilled(a, b, to_im(control_back, look.shade, look.alpha), h * 0.2f);
    list_->AddRect(a, b, to_im(w.is_focused() ? control_fill : control_edge, look.shade, look.alpha), h * 0.2f, 0,
                   std::max(1.0f, h * 0.05f));
    const bool empty = w.text().empty();
    // An empty field shows its placeholder in the hint colour, yet the caret below still stands at
    // the start.
    const std::string& shown = empty ? w.placeholder : w.text();
    const float size = w.font_size * scale_ * text_scale();
    const ImVec2 ta{a.x + h * 0.25f, a.y}, tb{b.x - h * 0.25f, b.y};
    const Color color = empty ? control_hint : w.text_color;
    text(shown.data(), shown.data() + shown.size(), size, ta, tb, to_im(color, look.shade, look.alpha), Text_Align::left, false);
    // The caret blinks after the text while the field is focused.
    if (w.is_focused() && std::fmod(time_, 1.0) < 0.5) {
        ImFont* face = fonts_.face_for(size);
        // Measured with the same face and size as the text drawn above, or the caret would drift
        // away from the last character. It is lit for the first half of each second.
        const float x = ta.x + (empty || !face ? 0 : face->CalcTextSizeA(drawn_size(*face, size), FLT_MAX, 0, w.text().data(), w.text().data() + w.text().size()).x);
        list_->AddLine({x + 1, (a.y + b.y - size) / 2}, {x + 1, (a.y + b.y + size) / 2}, to_im(control_text), std::max(1.0f, size * 0.08f));
    }
}

}  // namespace platform::sdl
