/*
 * Builds the title scene's widgets in code and hands Main_Panel pointers to those it changes
 * later. Button clicks call the panel through captured references, which hold because panel and
 * buttons live under the same root object. Order matters, since later widgets cover earlier ones:
 * menu first, then the play choice, the clear question and the error panel. The dialogs start
 * hidden, and Main_Panel shows and hides them.
 */
#include "ui/Title_Screen.h"

#include "core/ArchiveData_manager.h"
#include "ui/Error_Panel.h"
#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

constexpr Vec2 menu_button{440, 92};
constexpr float menu_top = 470;
constexpr float menu_gap = 26;
// Dims the turning sky behind the menu so the text stands out.
constexpr platform::Color backdrop{0.02f, 0.03f, 0.08f, 0.35f};

// Position is left at the top centre for every item; the menu's Ui_Column does the stacking.
platform::Game_Object& menu_item(platform::Game_Object& menu, const char* name, const char* caption,
                                 std::function<void()> click) {
    return ui_button(menu, name, ui_at({0.5f, 0}, menu_button), caption, std::move(click)).object();
}

void build_play_choice(platform::Game_Object& root, Main_Panel& panel) {
    platform::Game_Object& veil = ui_box(root, "play_Panel", ui_fill, ui_color::veil).object();
    platform::Game_Object& box = ui_frame(veil, "Box", ui_at({0.5f, 0.5f}, {720, 460}), art::Ui_Frame::panel).object();
    ui_label(box, "Title", ui_at({0.5f, 0}, {680, 60}, {0, 30}), "已有存档", 40, ui_color::text);
    // The three buttons are 84 high and 105 apart, which leaves 21 between them.
    const auto choice = [&](const char* name, float y, const char* caption, std::function<void()> click) {
        ui_button(box, name, ui_at({0.5f, 0}, {400, 84}, {0, y}), caption, std::move(click));
    };
    choice("Choice_Continue_btn", 120, "继续游戏", [&panel] { panel.Continue_game(); });
    choice("New_Game_btn", 225, "新游戏", [&panel] { panel.New_Paly_Game(); });
    choice("Back_btn", 330, "返回", [&panel] { panel.Close_play_Panel(); });
    veil.set_active(false);
    panel.play_Panel = &veil;
}

// Serves both clearing and starting anew. The title and the confirm caption set here are the
// clearing ones; Ask_To_Clear rewrites them each time it opens the dialog.
void build_clear_confirm(platform::Game_Object& root, Main_Panel& panel) {
    platform::Game_Object& veil = ui_box(root, "clear_Panel", ui_fill, ui_color::veil).object();
    platform::Game_Object& box = ui_frame(veil, "Box", ui_at({0.5f, 0.5f}, {760, 380}), art::Ui_Frame::panel).object();
    panel.clear_Title =
        &ui_label(box, "Title", ui_at({0.5f, 0}, {700, 60}, {0, 40}), "确定清除存档吗？", 40, ui_color::text);
    // The number of kept copies comes from the archive manager's own constant, so the promise on
    // screen follows a change there. The file name is typed out here and does not.
    const std::string hint = "现在的存档会清除，另存到存档文件夹，名为 AchiveData.cleared.编号，保留最近 " +
                             std::to_string(ArchiveData_manager::max_kept_colonies) + " 份";
    ui_label(box, "Hint", ui_at({0.5f, 0}, {700, 100}, {0, 110}), hint, 26, ui_color::dim_text);
    auto& confirm = ui_button(box, "Confirm_Clear_btn", ui_at({0.5f, 1}, {260, 84}, {-160, -50}), "清除",
                              [&panel] { panel.Confirm_Clear(); });
    // The caption is a label below the button's object, so it is looked up there for Ask_To_Clear
    // to change.
    panel.clear_Confirm_text = confirm.object().get_in_children<platform::Label>();
    ui_button(box, "Cancel_Clear_btn", ui_at({0.5f, 1}, {260, 84}, {160, -50}), "取消",
              [&panel] { panel.Cancel_Clear(); });
    veil.set_active(false);
    panel.clear_Panel = &veil;
}

}  // namespace

Main_Panel& build_title_screen(platform::Scene& scene, Exception_handle& errors) {
    platform::Game_Object& root = scene.create("Canvas");
    auto& canvas = root.add<platform::Canvas>();
    auto& panel = root.add<Main_Panel>();

    ui_box(root, "Backdrop", ui_fill, backdrop);
    ui_label(root, "Title", ui_at({0.5f, 0}, {1400, 150}, {0, 150}), "Starcats", 128, ui_color::text);
    ui_label(root, "Subtitle", ui_at({0.5f, 0}, {1400, 60}, {0, 310}), "猫猫的星际殖民飞船", 44, ui_color::dim_text);
    // Left empty here, like the version label below; Main_Panel::start fills both.
    panel.save_notice_txt = &ui_label(root, "Save_Notice_Txt", ui_at({0.5f, 0}, {1400, 50}, {0, 390}), "", 32,
                                      ui_color::warning);

    // Four buttons of 92 with three gaps of 26 take 446 of the 500 height, so a fifth would not
    // fit.
    platform::Game_Object& menu = ui_node(root, "Menu", ui_at({0.5f, 0}, {menu_button.x, 500}, {0, menu_top}));
    menu.add<Ui_Column>().spacing = menu_gap;
    menu_item(menu, "Play_btn", "开始游戏", [&panel] { panel.Click_Play_btn(); });
    // Kept by pointer because Show_Saved_Game hides it when there is no save.
    panel.Continue_btn = &menu_item(menu, "Continue_btn", "继续游戏", [&panel] { panel.Continue_game(); });
    menu_item(menu, "Clear_btn", "清除存档", [&panel] { panel.Clear_Achidata(); });
    menu_item(menu, "Exit_btn", "退出游戏", [&panel] { panel.Exit_Game(); });

    const auto corner = [&](const char* name, float x, float w, const char* caption, std::function<void()> click) {
        return &ui_button(root, name, ui_at({0, 1}, {w, 80}, {x, -40}), caption, std::move(click)).object();
    };
    panel.Dianzhang_btn = corner("Dianzhang_btn", 40, 200, "点赞", [&panel] { panel.Click_Dianzhang(); });
    panel.video_btn = corner("Video_btn", 270, 240, "教程视频", [&panel] { panel.open_url(); });
    panel.Version_Txt = &ui_label(root, "Version_Txt", ui_at({1, 1}, {500, 50}, {-36, -30}), "", 26, ui_color::dim_text,
                                  platform::Text_Align::right);

    // The clear question is built after the play choice so that it lies on top: choosing a new
    // game opens it while the choice is still showing, and cancelling returns there.
    build_play_choice(root, panel);
    build_clear_confirm(root, panel);
    build_error_panel(canvas, errors);
    return panel;
}
