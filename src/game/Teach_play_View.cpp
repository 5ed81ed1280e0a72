#include "game/Teach_play_View.h"

#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

// Clear: it only takes the presses. A veil over the whole window would cost the
// software renderer a full-screen blend every frame, and the highlights read better undimmed.
constexpr platform::Color layer_color{0, 0, 0, 0};
// Under the top bar, over the upper deck's ceiling, so the rooms it lights stay in view.
constexpr Vec2 box_size{1400, 200};
constexpr float box_top = 100;
constexpr Vec2 text_size{1320, 150};
constexpr float text_font = 34;
constexpr Vec2 hint_size{300, 40};
constexpr Vec2 skip_size{220, 72};
constexpr Vec2 skip_offset{-24, 108};  // below the top bar, at the right

}  // namespace

Teach_play_panel& build_teach_play_panel(platform::Canvas& canvas, const Teach_Step_Table& steps,
                                         bool write_completion) {
    platform::Game_Object& layer = ui_box(canvas.object(), "Teach_play_panel", ui_fill, layer_color).object();
    auto& panel = layer.add<Teach_play_panel>();
    panel.panel_modle = &layer;
    panel.canvas = &canvas;
    panel.texts = steps.Steps;
    panel.write_completion = write_completion;
    for (size_t i = 0; i < steps.Steps.size(); ++i) {
        platform::Game_Object& part =
            ui_node(layer, "Teach_part_" + std::to_string(i), ui_at({0.5f, 0}, box_size, {0, box_top}));
        ui_frame(part, "Box", ui_fill, art::Ui_Frame::panel);
        auto& text = ui_label(part, "Text", ui_at({0.5f, 0.5f}, text_size), "", text_font, ui_color::text,
                              platform::Text_Align::top_left);
        text.wrap = true;
        ui_label(part, "Step", ui_at({1, 1}, {160, 40}, {-24, -8}),
                 std::to_string(i + 1) + " / " + std::to_string(steps.Steps.size()), 24, ui_color::dim_text,
                 platform::Text_Align::right);
        part.set_active(false);
        panel.Part_list.push_back(&part);
    }
    // Inside the box, bottom left, clear of the panels the tour opens below it.
    ui_label(layer, "Hint", ui_at({0.5f, 0}, hint_size, {hint_size.x / 2 + 24 - box_size.x / 2, box_top + box_size.y - 48}),
             "点击任意处继续", 24, ui_color::dim_text, platform::Text_Align::left);
    panel.Skip_btn = &ui_button(layer, "Skip_btn", ui_at({1, 0}, skip_size, skip_offset), "跳过教程",
                                [&panel] { panel.Skip_teach(); });
    layer.set_active(false);
    return panel;
}
