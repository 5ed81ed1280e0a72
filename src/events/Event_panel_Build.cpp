// The notice's layout: a sliding root at the left edge under the top bar holding the
// running card, the reward card and the closing card, all hidden until an event.
#include "events/Event_panel_Build.h"

#include <string>

#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

// The three cards share this size and the same place under the root; the code that shows one hides
// the others.
constexpr Vec2 card_size{460, 230};
constexpr Vec2 root_offset{20, 110};  // below the top bar
constexpr float tab_width = 110;      // what the folded card leaves: the clock
constexpr int reward_slots = 4;
constexpr float slot_size = 80;

// These names must match the strings Event_panel passes to Play_Fold. The clips have empty tracks
// here: Pose_Card takes only their progress and moves the card itself.
std::vector<platform::Animation_State> card_clips() {
    return {{"normal_taking", 0.3f, false, {}}, {"open_tasking", 0.3f, false, {}}, {"close_tasking", 0.3f, false, {}}};
}

platform::Game_Object& card(platform::Game_Object& root, const char* name) {
    platform::Game_Object& part = ui_frame(root, name, ui_at({0, 0}, card_size), art::Ui_Frame::panel).object();
    part.set_active(false);
    return part;
}

// The title spans 24 to 334 across the card, which leaves the right end free for the clock, from
// 350 to 450.
platform::Label& title(platform::Game_Object& part, const char* name) {
    return ui_label(part, name, ui_at({0, 0}, {card_size.x - 150, 50}, {24, 16}), "", 34, ui_color::text,
                    platform::Text_Align::left);
}

void build_running_card(platform::Game_Object& root, Event_panel& panel) {
    platform::Game_Object& part = card(root, "tasking_part");
    panel.tasking_part = &part.add<platform::Animator>(card_clips());
    panel.tasking_name = &title(part, "tasking_name");
    panel.Tasking_clock = &ui_label(part, "Tasking_clock", ui_at({1, 0}, {100, 50}, {-10, 16}), "00:00", 32,
                                    ui_color::text, platform::Text_Align::center);
    auto& description = ui_label(part, "Tasking_description", ui_at({0, 0}, {card_size.x - 48, 100}, {24, 72}), "",
                                 24, ui_color::dim_text, platform::Text_Align::top_left);
    panel.Tasking_description = &description;
    // Back and fill have the same rectangle, so the back must be made first for the fill to lie
    // over it.
    ui_frame(part, "Time_slider_back", ui_at({0, 1}, {card_size.x - 48, 20}, {24, -20}), art::Ui_Frame::bar_back)
        .raycast_target = false;
    auto& fill =
        ui_frame(part, "Time_slider", ui_at({0, 1}, {card_size.x - 48, 20}, {24, -20}), art::Ui_Frame::bar_fill);
    // Lets set_fill_amount shorten the bar sideways without changing its rectangle.
    fill.fill_method = platform::Fill_Method::horizontal;
    fill.raycast_target = false;
    panel.Time_slider = &fill;
    // 460 + 20 - 110 = 370. A card resting at x 20 then folds to -350 and ends at 110, and the
    // clock near its right end lands at 0 to 100, still in view.
    panel.fold_distance = card_size.x + root_offset.x - tab_width;
}

void build_reward_card(platform::Game_Object& root, Event_panel& panel) {
    platform::Game_Object& part = card(root, "complite_part");
    panel.complite_part = &part;
    panel.complite_name = &title(part, "complite_name");
    ui_label(part, "reward_caption", ui_at({0, 0}, {200, 40}, {24, 70}), "奖励", 26, ui_color::dim_text,
             platform::Text_Align::left);
    for (int i = 0; i < reward_slots; ++i) {
        // The slots start at 24, 120, 216 and 312; the last ends at 392, inside the 460 wide card.
        const Vec2 at{24 + (slot_size + 16) * static_cast<float>(i), -24};
        auto& slot = ui_frame(part, "Reward_" + std::to_string(i), ui_at({0, 1}, {slot_size, slot_size}, at),
                              art::Ui_Frame::slot);
        slot.preserve_aspect = true;
        // Show_End_Card reaches the count through the first child of the slot's first child, so
        // the badge must come first in the slot and the label first in the badge.
        platform::Game_Object& badge = ui_node(slot.object(), "count", ui_at({1, 1}, {48, 30}));
        ui_label(badge, "Text", ui_fill, "0", 24, ui_color::text, platform::Text_Align::right);
        slot.object().set_active(false);
        panel.Reward_list.push_back(&slot);
    }
}

// Unlike the other cards, the large line here is the event's name and the top line holds the
// closing text given to Open_defend_panel.
void build_closing_card(platform::Game_Object& root, Event_panel& panel) {
    platform::Game_Object& part = card(root, "defend_part");
    panel.defend_part = &part;
    panel.End_title = &ui_label(part, "End_title", ui_at({0, 0}, {card_size.x - 48, 50}, {24, 16}), "", 30,
                                ui_color::dim_text, platform::Text_Align::left);
    panel.defend_name = &ui_label(part, "defend_name", ui_at({0, 0}, {card_size.x - 48, 60}, {24, 80}), "", 38,
                                  ui_color::text, platform::Text_Align::left);
}

}  // namespace

Event_panel& Build_Event_panel(platform::Canvas& canvas) {
    platform::Game_Object& root = ui_node(canvas.object(), "Event_panel", ui_at({0, 0}, card_size, root_offset));
    auto& panel = root.add<Event_panel>();
    panel.part_root = &root;
    panel.canvas = &canvas;
    build_running_card(root, panel);
    build_reward_card(root, panel);
    build_closing_card(root, panel);
    // Must follow the card builders, since it reads the transform of tasking_part.
    panel.Bind_Layout();
    return panel;
}
