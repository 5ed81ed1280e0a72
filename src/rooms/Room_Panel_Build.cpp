/*
 * Builds the shared window of the room panels out of the interface helpers and stores the parts
 * that change later, such as the window, the upgrade button and the gauge, in the panel. The
 * caller gets back an empty content node to fill. Buttons only forward: closing goes to the
 * interface manager, upgrading to the panel itself.
 */
#include "rooms/Room_Panel_Build.h"

#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "ui/UI_Manager.h"

using platform::Vec2;

// Returns the fill, not the back, because callers change the fill amount; it starts empty. Neither
// image takes pointer hits, so a bar never blocks what lies under it.
platform::Image& Build_Bar(platform::Game_Object& parent, const char* name, const Ui_Place& place,
                           platform::Color fill) {
    auto& back = ui_frame(parent, name, place, art::Ui_Frame::bar_back);
    back.raycast_target = false;
    auto& bar = ui_frame(back.object(), "fill", ui_fill, art::Ui_Frame::bar_fill);
    bar.color = fill;
    bar.fill_method = platform::Fill_Method::horizontal;
    bar.raycast_target = false;
    bar.set_fill_amount(0);
    return bar;
}

platform::Game_Object& Build_Panel_Frame(platform::Game_Object& canvas_root, Panel_Base& panel, const char* title,
                                         bool with_battery) {
    auto& window = ui_frame(canvas_root, std::string(enum_name(panel.panel_Name)) + "_panel",
                            ui_at({0.5f, 0.5f}, room_panel_size, {0, 40}), art::Ui_Frame::panel);
    panel.panel_modle = &window.object();
    ui_label(window.object(), "Title", ui_at({0.5f, 0}, {600, 56}, {0, 8}), title, 38, ui_color::text);
    // What the room does and needs, first thing a newcomer reads: the kind's first row says it.
    const Room_Data* first_level = game_tables().room.Find_Room_Data(0, panel.room_name);
    // A kind without a row for level 0 gets an empty line instead of a null access.
    ui_label(window.object(), "About", ui_at({0.5f, 0}, {840, 32}, {0, 62}), first_level ? first_level->descrip : "",
             20, ui_color::dim_text);
    // The manager is looked up at the press, so the window can be built before it exists.
    auto& close = ui_button(window.object(), "Close_btn", ui_at({1, 0}, {64, 64}, {-16, 16}), "", [] {
        if (auto* ui = UI_Manager::Instance()) ui->Close_Cur_panel();
    });
    auto& cross = ui_box(close.object(), "icon", ui_at({0.5f, 0.5f}, {40, 40}), {1, 1, 1, 1});
    cross.sprite = art::ui_icon_sprite(canvas_root.scene().engine().sprites(), art::Ui_Icon::close);
    cross.preserve_aspect = true;
    cross.raycast_target = false;
    // The button keeps a reference to the panel, so the panel must outlive the window.
    panel.Up_level_btn = &ui_button(window.object(), "Up_level_btn", ui_at({1, 1}, {200, 64}, {-24, -24}), "升级",
                                    [&panel] { panel.Open_up_level_panel(); })
                              .object();
    if (with_battery) {
        auto& gauge = ui_node(window.object(), "Battery", ui_at({0, 1}, {320, 64}, {24, -24})).add<Battery>();
        gauge.power_fill = &Build_Bar(gauge.object(), "power", ui_at({0, 0.5f}, {220, 28}), {0.45f, 0.9f, 0.45f, 1});
        gauge.Power_text = &ui_label(gauge.object(), "Power_text", ui_at({1, 0.5f}, {90, 40}), "100%", 26,
                                     ui_color::text);
        gauge.error_tip = &ui_label(gauge.object(), "error_tip", ui_at({0, 0}, {220, 30}, {0, -30}), "缺少材料", 22,
                                    ui_color::warning)
                               .object();
        // The warning starts hidden, and the panel gets the gauge only here; without a battery,
        // battery_ui is left as it was.
        gauge.error_tip->set_active(false);
        panel.battery_ui = &gauge;
    }
    window.object().set_active(false);
    return ui_node(window.object(), "Content", ui_at({0.5f, 0}, {840, 420}, {0, 100}));
}
