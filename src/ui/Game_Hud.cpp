/*
 * Builds the top bar and leaves pointers to its counter labels in the UI_Manager and to the speed
 * icon in the Game_Manager. It works in two steps: build_game_hud returns the canvas for further
 * widgets, and finish_game_hud comes after them so that the error panel lies on top.
 */
#include "ui/Game_Hud.h"

#include "core/Game_Manager.h"
#include "ui/Error_Panel.h"
#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

constexpr float bar_height = 84;
constexpr float counter_width = 300;

platform::Label& counter(platform::Game_Object& bar, int slot, const char* name, const char* caption) {
    // Slot 2 puts its caption at 640 and its number at 750; the number's 170 ends at 920, short of
    // slot 3 at 940.
    const Vec2 at{40 + counter_width * static_cast<float>(slot), 0};
    ui_label(bar, std::string(name) + "_caption", ui_at({0, 0.5f}, {110, 60}, at), caption, 28, ui_color::dim_text,
             platform::Text_Align::left);
    return ui_label(bar, name, ui_at({0, 0.5f}, {170, 60}, at + Vec2{110, 0}), "0", 32, ui_color::text,
                    platform::Text_Align::left);
}

void build_speed_button(platform::Game_Object& bar) {
    // The manager is looked up on each tap rather than captured, so a tap without one does
    // nothing.
    auto& button = ui_button(bar, "Speed_btn", ui_at({1, 0.5f}, {120, 68}, {-24, 0}), "", [] {
        if (auto* game = Game_Manager::Instance()) game->Click_Game_speed_btn();
    });
    auto& icon = ui_box(button.object(), "Speed_icon", ui_at({0.5f, 0.5f}, {64, 64}), ui_color::text);
    icon.raycast_target = false;
    // The icon gets its first sprite here only if the manager already exists when the bar is
    // built.
    if (auto* game = Game_Manager::Instance()) {
        game->speed_icon = &icon;
        icon.sprite = game->one_speed_sprite;
    }
}

}  // namespace

platform::Canvas& build_game_hud(platform::Scene& scene, UI_Manager& ui) {
    platform::Game_Object& root = scene.create("Canvas");
    auto& canvas = root.add<platform::Canvas>();
    platform::Game_Object& bar = ui_box(root, "Top_Bar", ui_at({0.5f, 0}, {1920, bar_height}), ui_color::panel).object();
    ui.Oil_material = &counter(bar, 0, "Oil_material", "燃料");
    ui.battary_material = &counter(bar, 1, "battary_material", "电池");
    ui.Food_material = &counter(bar, 2, "Food_material", "食物");
    ui.matel_material = &counter(bar, 3, "matel_material", "类金属");
    ui.diadamage_material = &counter(bar, 4, "diadamage_material", "珍质");
    build_speed_button(bar);
    return canvas;
}

void finish_game_hud(platform::Canvas& canvas, Exception_handle& errors) { build_error_panel(canvas, errors); }
