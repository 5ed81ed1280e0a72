/*
 * Builds the game's HUD on one canvas in two passes, with the room panels meant to be built in
 * between, since widgets built later lie over earlier ones. The first pass creates the canvas, top
 * bar, cat card and veil, and hands pointers to the widgets that change to UI_Manager and
 * Game_Manager. The second adds the windows that must cover the room panels, and needs the canvas
 * the first one returned.
 */
#include "game/Game_Hud.h"

#include "art/item_art.h"
#include "game/Game_Manager.h"
#include "ui/UI_Manager.h"
#include "platform/engine.h"
#include "game/Cat_Card.h"
#include "game/Cat_Name_Tags.h"
#include "game/Room_Labels.h"
#include "data/Game_Tables.h"
#include "game/Settings_View.h"
#include "ui/Error_Panel.h"
#include "ui/Notice_Board.h"
#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

constexpr float bar_height = 84;
constexpr float counter_width = 300;

// Returns only the amount label, which the caller keeps; the icon and caption stay as built. Slots
// are 300 apart: slot 2 starts at 36 + 600 = 636, with its caption at 700 and its amount at 800.
platform::Label& counter(platform::Game_Object& bar, int slot, const char* name, Material_type kind,
                         const char* caption) {
    const Vec2 at{36 + counter_width * static_cast<float>(slot), 0};
    auto& icon = ui_box(bar, std::string(name) + "_icon", ui_at({0, 0.5f}, {56, 56}, at), {1, 1, 1, 1});
    icon.sprite = art::item_icon(bar.scene().engine().sprites(), kind);
    icon.preserve_aspect = true;
    icon.raycast_target = false;
    ui_label(bar, std::string(name) + "_caption", ui_at({0, 0.5f}, {100, 60}, at + Vec2{64, 0}), caption, 26,
             ui_color::dim_text, platform::Text_Align::left);
    return ui_label(bar, name, ui_at({0, 0.5f}, {120, 60}, at + Vec2{164, 0}), "0", 32, ui_color::text,
                    platform::Text_Align::left);
}

void build_speed_button(platform::Game_Object& bar) {
    auto& button = ui_button(bar, "Speed_btn", ui_at({1, 0.5f}, {160, 68}, {-24, 0}), "", [] {
        // Looks the game up at each press instead of holding a pointer, so a press without a game
        // does nothing.
        if (auto* game = Game_Manager::Instance()) game->Click_Game_speed_btn();
    });
    auto& icon = ui_box(button.object(), "Speed_icon", ui_at({0, 0.5f}, {56, 56}, {18, 0}), {1, 1, 1, 1});
    auto& caption = ui_label(button.object(), "Speed_text", ui_at({1, 0.5f}, {72, 56}, {-14, 0}), "1x", 32,
                             ui_color::text, platform::Text_Align::center);
    // The icon lies on top of the button, so it must not take the pointer hits meant for it.
    icon.raycast_target = false;
    icon.preserve_aspect = true;
    // Game_Manager must exist by now: otherwise the icon gets no sprite and the game never
    // receives the icon and label pointers.
    if (auto* game = Game_Manager::Instance()) {
        auto& sprites = bar.scene().engine().sprites();
        game->one_speed_sprite = art::ui_icon_sprite(sprites, art::Ui_Icon::speed_1);
        game->two_speed_sprite = art::ui_icon_sprite(sprites, art::Ui_Icon::speed_2);
        game->speed_icon = &icon;
        game->speed_text = &caption;
        icon.sprite = game->one_speed_sprite;
    }
}

// Built last before the room panels, so it lies under them and over everything else.
void build_panel_veil(platform::Game_Object& root, UI_Manager& ui) {
    auto& veil = ui_box(root, "Panel_Veil", ui_fill, ui_color::veil);
    // The handler holds `ui` by reference, so the UI_Manager must outlive the veil.
    veil.object().add<platform::Button>().on_click.add([&ui] { ui.Close_Top_Panel(); });
    // Starts hidden, because an active veil fills the screen and would catch presses meant for the
    // widgets under it.
    veil.object().set_active(false);
    ui.panel_veil = &veil.object();
}

}  // namespace

platform::Canvas& build_game_hud(platform::Scene& scene, UI_Manager& ui) {
    platform::Game_Object& root = scene.create("Canvas");
    auto& canvas = root.add<platform::Canvas>();
    build_room_labels(canvas, game_tables().layout);
    Cat_Name_Tags& tags = build_cat_name_tags(canvas);
    platform::Game_Object& bar =
        ui_frame(root, "Top_Bar", ui_at({0.5f, 0}, {1920, bar_height}), art::Ui_Frame::top_bar).object();
    if (auto* game = Game_Manager::Instance()) game->ship_Canvas = {&tags.object(), &bar};
    ui.Oil_material = &counter(bar, 0, "Oil_material", Material_type::初级燃料, "燃料");
    ui.battary_material = &counter(bar, 1, "battary_material", Material_type::电池, "电池");
    ui.Food_material = &counter(bar, 2, "Food_material", Material_type::素罐头, "罐头");
    ui.matel_material = &counter(bar, 3, "matel_material", Material_type::类金属, "类金属");
    ui.diadamage_material = &counter(bar, 4, "diadamage_material", Material_type::珍质, "珍质");
    build_speed_button(bar);
    // The Setting_panel sits on the canvas's own object, where finish_game_hud later finds it.
    build_settings_button(bar, root.add<Setting_panel>());
    build_cat_card(canvas);
    build_panel_veil(root, ui);
    return canvas;
}

// Over the room panels: the settings window, the close prompt, and the error panel above all.
void finish_game_hud(platform::Canvas& canvas, Exception_handle& errors) {
    // Dereferenced without a check: the canvas must come from build_game_hud, which adds this
    // component.
    Setting_panel& settings = *canvas.object().get<Setting_panel>();
    build_notice_board(canvas.object());
    build_settings_window(canvas, settings);
    settings.Escape_owner = build_quit_prompt(canvas).panel_modle;
    build_error_panel(canvas, errors);
}
