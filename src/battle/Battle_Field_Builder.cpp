#include "battle/Battle_Field_Builder.h"

#include "art/battle_art.h"
#include "battle/Battale_Manager.h"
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
constexpr platform::Vec2 defeat_size{760, 220};

void build_world(platform::Scene& scene, Battale_Manager& director, Spawn_Manager& spawner) {
    auto& field = scene.create("Battle_Filed");
    field.local_position = Battale_Manager::field_origin;
    auto& backdrop = scene.create("Battle_Filed_Backdrop", &field);
    backdrop.local_position = {0, 0, backdrop_depth};
    backdrop.add<platform::Sprite_Renderer>(art::battle_field_sprite(scene.engine().sprites())).sorting_layer =
        draw_layer::Background;
    spawner.Item_root = &scene.create("Item_root", &field);
    director.Filed_root = &field;
    field.set_active(false);
}

void build_canvas(platform::Game_Object& canvas_root, Battale_Manager& director) {
    // Clear, but a press target: the colony's taps skip presses over the canvas.
    auto& layer = ui_box(canvas_root, "Battale_Canvas", ui_fill, {0, 0, 0, 0});
    ui_label(layer.object(), "Battale_time_caption", ui_at({0.5f, 0}, {300, 40}, {0, 24}), "战斗时间", 28,
             ui_color::dim_text);
    auto& slider = ui_node(layer.object(), "Battale_slider", ui_at({0.5f, 0}, slider_size, {0, 70})).add<platform::Slider>();
    slider.set_value_without_notify(1);
    director.Battale_slider = &slider;
    auto& defeat = ui_frame(layer.object(), "Defeat_panel", ui_at({0.5f, 0.5f}, defeat_size), art::Ui_Frame::panel);
    ui_label(defeat.object(), "Defeat_title", ui_at({0.5f, 0}, {600, 70}, {0, 30}), "战斗失败", 48, ui_color::warning);
    director.Defeat_Text =
        &ui_label(defeat.object(), "Defeat_Text", ui_at({0.5f, 1}, {640, 60}, {0, -40}), "", 34, ui_color::text);
    director.Defeat_panel = &defeat.object();
    director.Defeat_panel->set_active(false);
    director.Battale_Canvas = &layer.object();
    layer.object().set_active(false);
}

}  // namespace

Battale_Manager& Build_Battle_Field(platform::Scene& scene, platform::Game_Object& canvas_root) {
    auto& director = scene.create("Battale_Manager").add<Battale_Manager>();
    auto& spawner = scene.create("Spawn_Manager").add<Spawn_Manager>();
    scene.create("Skill_Manager").add<Skill_Manager>();
    build_world(scene, director, spawner);
    build_canvas(canvas_root, director);
    return director;
}
