#include "ui/Title_Screen.h"

#include "ui/Error_Panel.h"
#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

constexpr Vec2 menu_button{440, 92};
constexpr float menu_top = 470;
constexpr float menu_gap = 118;
constexpr platform::Color backdrop{0.03f, 0.04f, 0.09f, 1};

platform::Game_Object& menu_item(platform::Game_Object& parent, const char* name, int row, const char* caption,
                                 std::function<void()> click) {
    return ui_button(parent, name, ui_at({0.5f, 0}, menu_button, {0, menu_top + menu_gap * static_cast<float>(row)}),
                     caption, std::move(click))
        .object();
}

void build_play_choice(platform::Game_Object& root, Main_Panel& panel) {
    platform::Game_Object& veil = ui_box(root, "play_Panel", ui_fill, ui_color::veil).object();
    platform::Game_Object& box = ui_box(veil, "Box", ui_at({0.5f, 0.5f}, {720, 460}), ui_color::panel).object();
    ui_label(box, "Title", ui_at({0.5f, 0}, {680, 60}, {0, 30}), "已有存档", 40, ui_color::text);
    const auto choice = [&](const char* name, float y, const char* caption, std::function<void()> click) {
        ui_button(box, name, ui_at({0.5f, 0}, {400, 84}, {0, y}), caption, std::move(click));
    };
    choice("Choice_Continue_btn", 120, "继续游戏", [&panel] { panel.Continue_game(); });
    choice("New_Game_btn", 225, "新游戏", [&panel] { panel.New_Paly_Game(); });
    choice("Back_btn", 330, "返回", [&panel] { panel.Close_play_Panel(); });
    veil.set_active(false);
    panel.play_Panel = &veil;
}

}  // namespace

Main_Panel& build_title_screen(platform::Scene& scene, Exception_handle& errors) {
    platform::Game_Object& root = scene.create("Canvas");
    auto& canvas = root.add<platform::Canvas>();
    auto& panel = root.add<Main_Panel>();

    ui_box(root, "Backdrop", ui_fill, backdrop);
    ui_label(root, "Title", ui_at({0.5f, 0}, {1400, 150}, {0, 150}), "Starcats", 128, ui_color::text);
    ui_label(root, "Subtitle", ui_at({0.5f, 0}, {1400, 60}, {0, 310}), "星际猫咪殖民飞船", 44, ui_color::dim_text);

    menu_item(root, "Play_btn", 0, "开始游戏", [&panel] { panel.Click_Play_btn(); });
    panel.Continue_btn = &menu_item(root, "Continue_btn", 1, "继续游戏", [&panel] { panel.Continue_game(); });
    menu_item(root, "Clear_btn", 2, "清除存档", [&panel] { panel.Clear_Achidata(); });
    menu_item(root, "Exit_btn", 3, "退出游戏", [&panel] { panel.Exit_Game(); });

    panel.Dianzhang_btn =
        &ui_button(root, "Dianzhang_btn", ui_at({0, 1}, {200, 80}, {40, -40}), "点赞", [&panel] { panel.Click_Dianzhang(); })
             .object();
    panel.Video_btn =
        &ui_button(root, "Video_btn", ui_at({0, 1}, {240, 80}, {270, -40}), "教程视频", [&panel] { panel.open_url(); })
             .object();
    panel.Version_Txt = &ui_label(root, "Version_Txt", ui_at({1, 1}, {500, 50}, {-36, -30}), "", 26, ui_color::dim_text,
                                  platform::Text_Align::right);

    build_play_choice(root, panel);
    build_error_panel(canvas, errors);
    return panel;
}
