/*
 * Builds the battle's objects once, hidden, and wires them to the director, the spawner and the
 * settings panel. The world part comes first, because the canvas part takes the food root from the
 * director. Buttons reach the game through callbacks that hold references to these components, so
 * the components must live as long as the buttons. Field and canvas layer are separate trees, each
 * switched off at the end of its own build step.
 */
#include "battle/Battle_Field_Builder.h"

#include "art/battle_art.h"
#include "battle/Battale_Manager.h"
#include "battle/Battle_Transition.h"
#include "battle/Field_Press.h"
#include "battle/Food_Selecton_btn.h"
#include "battle/Food_control.h"
#include "battle/Settig_panel.h"
#include "battle/Skill_Manager.h"
#include "battle/Spawn_Manager.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/slider.h"
#include "ui/Ui_Build.h"

namespace {

constexpr float backdrop_depth = 10;
constexpr platform::Vec2 slider_size{900, 36};
constexpr platform::Vec2 defeat_size{760, 320};
constexpr platform::Vec2 victory_size{900, 560};
constexpr platform::Vec2 exit_button_size{260, 70};
constexpr float slot_side = 110;
constexpr float food_side = 120;
constexpr float food_gap = 24;
// The order here is the order of the buttons from left to right. build_food_bar reads exactly four
// entries, so its loop and row width must change along with this list.
constexpr Material_type food_kinds[] = {Material_type::素罐头, Material_type::肉罐头, Material_type::铁罐头,
                                        Material_type::超级罐头};

// Fills in the root pointers that the director and spawner work with. It must run before
// build_canvas, which reads Food_root.
void build_world(platform::Scene& scene, Battale_Manager& director, Spawn_Manager& spawner) {
    auto& field = scene.create("Battle_Filed");
    field.local_position = Battale_Manager::field_origin;
    auto& backdrop = scene.create("Battle_Filed_Backdrop", &field);
    backdrop.local_position = {0, 0, backdrop_depth};
    backdrop.add<platform::Sprite_Renderer>(art::battle_field_sprite(scene.engine().sprites())).sorting_layer =
        draw_layer::Background;
    // Items and food hang under the field, so they move with it and disappear when it is switched
    // off.
    spawner.Item_root = &scene.create("Item_root", &field);
    director.Food_root = &scene.create("Food_root", &field);
    director.Filed_root = &field;
    director.Battle_Filed_An = &field.add<platform::Animator>(battle_clip::field_clips());
    field.set_active(false);
}

// Makes a fixed caption and an empty value label side by side, and returns only the value label,
// for the panel to fill in later. The centres are 320 apart and each label is 300 wide, which
// leaves a gap of 20.
platform::Label& reward_line(platform::Game_Object& panel, const char* name, const char* caption, float y) {
    ui_label(panel, std::string(name) + "_caption", ui_at({0.5f, 0}, {300, 50}, {-160, y}), caption, 32,
             ui_color::dim_text, platform::Text_Align::right);
    return ui_label(panel, name, ui_at({0.5f, 0}, {300, 50}, {160, y}), "", 32, ui_color::text,
                    platform::Text_Align::left);
}

void build_victory(platform::Game_Object& layer, Battale_Manager& director) {
    auto& panel = ui_frame(layer, "winer_panel", ui_at({0.5f, 0.5f}, victory_size), art::Ui_Frame::panel);
    Wine_Panel& wine = director.winer_panel;
    ui_label(panel.object(), "winer_title", ui_at({0.5f, 0}, {600, 70}, {0, 20}), "战斗胜利", 48, ui_color::text);
    wine.body_text = &reward_line(panel.object(), "body_text", "尸体", 100);
    wine.gene_egg_text = &reward_line(panel.object(), "gene_egg_text", "基因卵", 150);
    wine.precious_text = &reward_line(panel.object(), "precious_text", "珍质", 200);
    wine.exp_text = &reward_line(panel.object(), "exp_text", "经验", 250);
    // Each slot takes its side plus a gap of 10, and the gap after the last one is taken off, so
    // the row is centred. Five slots, for example, would give 590, with the first centre at -240
    // and the next at -120.
    const float row = Wine_Panel::slot_count * (slot_side + 10) - 10;
    for (int i = 0; i < Wine_Panel::slot_count; ++i) {
        const float x = -row / 2 + slot_side / 2 + static_cast<float>(i) * (slot_side + 10);
        auto& slot = ui_box(panel.object(), "reward_slot", ui_at({0.5f, 0}, {slot_side, slot_side}, {x, 320}),
                            {0.15f, 0.17f, 0.24f, 1});
        Reward_Slot entry;
        entry.root = &slot.object();
        entry.icon = &ui_box(slot.object(), "icon", ui_at({0.5f, 0.5f}, {80, 80}), {1, 1, 1, 1});
        entry.icon->preserve_aspect = true;
        entry.count = &ui_label(slot.object(), "count", ui_at({1, 1}, {60, 36}, {-4, -2}), "", 26, ui_color::text,
                                platform::Text_Align::right);
        // The entry is copied into the list, but it holds only pointers; the slot objects
        // themselves belong to the panel.
        wine.slots.push_back(entry);
    }
    wine.exit_btn = &ui_button(panel.object(), "winer_btn", ui_at({0.5f, 1}, exit_button_size, {0, -30}), "返回飞船",
                               [&director] { director.Exit_Battale(true); });
    wine.root = &panel.object();
    wine.root->set_active(false);
}

// The opening button sits on the layer itself, while the frame and its two buttons sit under the
// veil. Switching the veil therefore shows or hides the whole panel and leaves the opening button
// in place.
void build_settings(platform::Game_Object& layer, Settig_panel& settings) {
    ui_button(layer, "Battle_setting_btn", ui_at({1, 0}, {140, 60}, {-24, 24}), "设置",
              [&settings] { settings.open_panel(); });
    auto& veil = ui_box(layer, "Settig_panel", ui_fill, ui_color::veil);
    auto& panel = ui_frame(veil.object(), "Settig_frame", ui_at({0.5f, 0.5f}, {600, 320}), art::Ui_Frame::panel);
    ui_label(panel.object(), "Settig_title", ui_at({0.5f, 0}, {500, 70}, {0, 24}), "战斗设置", 44, ui_color::text);
    ui_button(panel.object(), "Settig_close", ui_at({0.5f, 1}, exit_button_size, {-150, -40}), "继续战斗",
              [&settings] { settings.Close_panel(); });
    ui_button(panel.object(), "Settig_exit", ui_at({0.5f, 1}, exit_button_size, {150, -40}), "离开战斗",
              [&settings] { settings.Exit_battale(); });
    settings.panel_modle = &veil.object();
    veil.object().set_active(false);
}

// The button needs a callback when it is made, but the Food_Selecton_btn that should answer does
// not exist yet. An empty callback stands in until the component is added and its parts are set.
Food_Selecton_btn& food_button(platform::Game_Object& bar, Material_type kind, float x) {
    auto& button = ui_button(bar, std::string("Food_Selecton_btn_") + enum_name(kind),
                             ui_at({0.5f, 1}, {food_side, food_side}, {x, 0}), "", [] {});
    auto& food = button.object().add<Food_Selecton_btn>();
    food.Food_type = kind;
    food.button = &button;
    food.food_icon = &ui_box(button.object(), "food_icon", ui_at({0.5f, 0.5f}, {86, 86}, {0, -6}), {1, 1, 1, 1});
    food.food_icon->preserve_aspect = true;
    // Lets a press on the picture through to the button under it.
    food.food_icon->raycast_target = false;
    food.Food_Count = &ui_label(button.object(), "Food_Count", ui_at({1, 1}, {70, 36}, {-6, -4}), "0", 28,
                                ui_color::text, platform::Text_Align::right);
    // Shown while chosen; pressing it puts the can back.
    auto& mask = ui_box(button.object(), "Mask", ui_fill, {1, 0.85f, 0.3f, 0.35f});
    // The mask fills the button and has a press handler of its own, so while it is active a press
    // reaches cancle_food and not Selecton_food.
    mask.object().add<platform::Button>().on_click.add([&food] { food.cancle_food(); });
    mask.object().set_active(false);
    food.Mask = &mask.object();
    food.shaker = &bar.scene().create("shaker", &button.object());
    // Removes the empty callback, leaving Selecton_food as the button's one action.
    button.on_click.clear();
    button.on_click.add([&food] { food.Selecton_food(); });
    return food;
}

void build_food_bar(platform::Game_Object& layer, Battale_Manager& director) {
    // Four buttons of 120 and three gaps of 24 make 552, so the centres fall at -216, -72, 72 and
    // 216.
    const float row = 4 * food_side + 3 * food_gap;
    // The extra 60 of height leaves room above the buttons for the note, which is 40 high.
    auto& bar = ui_node(layer, "Food_control", ui_at({0.5f, 1}, {row, food_side + 60}, {0, -24}));
    auto& control = bar.add<Food_control>();
    ui_label(bar, "Food_note", ui_at({0.5f, 0}, {row + 200, 40}), "每种罐头每场可投掷库存数量，投掷不消耗库存", 24,
             ui_color::dim_text);
    for (int i = 0; i < 4; ++i) {
        const float x = -row / 2 + food_side / 2 + static_cast<float>(i) * (food_side + food_gap);
        control.food_selecton.push_back(&food_button(bar, food_kinds[i], x));
    }
    auto& icon = ui_box(layer, "mouse_icon", ui_at({0, 0}, {80, 80}), {1, 1, 1, 1});
    // Without this the icon could catch presses meant for the canvas layer or the buttons below
    // it.
    icon.raycast_target = false;
    icon.preserve_aspect = true;
    icon.object().set_active(false);
    control.mouse_icon = &icon;
    // Copies the pointer as it stands now, so the director's Food_root must already be set.
    control.Food_root = director.Food_root;
    director.food_control = &control;
}

void build_canvas(platform::Game_Object& canvas_root, Battale_Manager& director, Settig_panel& settings) {
    // Clear, but a press target: the colony's taps skip presses over the canvas, and
    // a press on it throws the chosen can.
    auto& layer = ui_box(canvas_root, "Battale_Canvas", ui_fill, {0, 0, 0, 0});
    // The food bar is built further down, so the handler looks up food_control at each press
    // instead of capturing it here.
    layer.object().add<Field_Press>().on_press = [&director] {
        if (director.food_control) director.food_control->Click_trigger();
    };
    ui_label(layer.object(), "Battale_time_caption", ui_at({0.5f, 0}, {300, 40}, {0, 24}), "战斗时间", 28,
             ui_color::dim_text);
    auto& slider = ui_node(layer.object(), "Battale_slider", ui_at({0.5f, 0}, slider_size, {0, 70})).add<platform::Slider>();
    // Starts the bar full without running any listener while the canvas is still being built.
    slider.set_value_without_notify(1);
    director.Battale_slider = &slider;
    auto& defeat = ui_frame(layer.object(), "Defeat_panel", ui_at({0.5f, 0.5f}, defeat_size), art::Ui_Frame::panel);
    ui_label(defeat.object(), "Defeat_title", ui_at({0.5f, 0}, {600, 70}, {0, 30}), "战斗失败", 48, ui_color::warning);
    director.Defeat_Text =
        &ui_label(defeat.object(), "Defeat_Text", ui_at({0.5f, 0.5f}, {640, 60}), "", 34, ui_color::text);
    director.Defeat_btn = &ui_button(defeat.object(), "Defeat_btn", ui_at({0.5f, 1}, exit_button_size, {0, -30}),
                                     "离开战斗", [&director] { director.Exit_Battale(false); });
    director.Defeat_panel = &defeat.object();
    director.Defeat_panel->set_active(false);
    build_food_bar(layer.object(), director);
    auto& skip = ui_button(layer.object(), "skip_proter_btn", ui_at({1, 0}, {220, 60}, {-24, 100}), "跳过搬运",
                           [&director] { director.Skil_proter(); });
    // Starts hidden: ReCollect_Action shows it when the carrying begins, and Grant_Rewards hides
    // it again.
    director.skip_proter_btn = &skip.object();
    skip.object().set_active(false);
    build_victory(layer.object(), director);
    build_settings(layer.object(), settings);
    director.Battale_Canvas = &layer.object();
    // Switching off the layer hides all the battle's controls together, while the panels under it
    // keep their own hidden state for when it is shown again.
    layer.object().set_active(false);
}

}  // namespace

// The components belong to the scene, so the caller gets a reference to the director and must not
// delete it. Director and spawner come first because build_world writes into both.
Battale_Manager& Build_Battle_Field(platform::Scene& scene, platform::Game_Object& canvas_root) {
    auto& director = scene.create("Battale_Manager").add<Battale_Manager>();
    auto& spawner = scene.create("Spawn_Manager").add<Spawn_Manager>();
    scene.create("Skill_Manager").add<Skill_Manager>();
    build_world(scene, director, spawner);
    // The settings component gets an object of its own, apart from the panel it switches, so
    // hiding the panel does not switch off the component.
    auto& settings = scene.create("Settig_panel").add<Settig_panel>();
    build_canvas(canvas_root, director, settings);
    return director;
}
