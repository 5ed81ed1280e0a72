/*
 * Builds the settings window, the bar button that toggles it and the prompt for quitting, then
 * wires them to their behaviours. The builders hold no state: they store widget pointers in
 * Setting_panel or Quit_Prompt, and the buttons call back into those objects by reference, so both
 * must outlive the widgets. Each window hangs under a full-canvas veil that starts hidden, and
 * showing or hiding that veil is what opens or closes it.
 */
#include "game/Settings_View.h"

#include "audio/Audio_Manager.h"
#include "ui/Ui_Build.h"

using platform::Vec2;

namespace {

constexpr Vec2 window_size{760, 660};
constexpr Vec2 row_button{420, 84};
constexpr Vec2 slider_size{380, 36};
constexpr Vec2 prompt_size{860, 420};
constexpr Vec2 prompt_button{240, 84};

// The 7 is half the difference between the caption's height of 50 and the slider's 36, which puts
// both on one middle line: at y 120 the slider sits at 127, and both centre on 145. Changing
// either height means changing this offset.
platform::Slider& volume_row(platform::Game_Object& box, const char* name, const char* caption, float y) {
    ui_label(box, std::string(name) + "_caption", ui_at({0.5f, 0}, {160, 50}, {-230, y}), caption, 32,
             ui_color::text, platform::Text_Align::left);
    auto& slider = ui_node(box, name, ui_at({0.5f, 0}, slider_size, {90, y + 7})).add<platform::Slider>();
    // Starts at full without raising a change, as this is only a starting position and not a
    // choice by the player.
    slider.set_value_without_notify(1);
    return slider;
}

}  // namespace

void build_settings_button(platform::Game_Object& top_bar, Setting_panel& panel) {
    // Left of the speed button, at the bar's right end.
    ui_button(top_bar, "Setting_btn", ui_at({1, 0.5f}, {120, 68}, {-204, 0}), "设置", [&panel] {
        if (panel.Is_Open()) panel.Close_panel();
        else panel.Open_panel();
    });
}

void build_settings_window(platform::Canvas& canvas, Setting_panel& panel) {
    platform::Game_Object& veil = ui_box(canvas.object(), "Setting_panel", ui_fill, ui_color::veil).object();
    platform::Game_Object& box =
        ui_frame(veil, "Box", ui_at({0.5f, 0.5f}, window_size), art::Ui_Frame::panel).object();
    ui_label(box, "Title", ui_at({0.5f, 0}, {680, 60}, {0, 30}), "设置", 44, ui_color::text);

    platform::Slider& bgm = volume_row(box, "Bgm_slider", "音乐", 120);
    platform::Slider& sxf = volume_row(box, "Sxf_slider", "音效", 190);
    // The manager's start puts the saved volumes on the sliders without a write.
    if (auto* audio = Audio_Manager::Instance()) {
        audio->bgm_slider = &bgm;
        audio->sxf_slider = &sxf;
    }
    bgm.on_value_changed.add([](float value) {
        if (auto* audio = Audio_Manager::Instance()) audio->Change_Bgm_volume(value);
    });
    sxf.on_value_changed.add([](float value) {
        if (auto* audio = Audio_Manager::Instance()) audio->Change_Sxf_volume(value);
    });

    // The three rows are 100 apart and 84 high, which leaves 16 between them.
    ui_button(box, "Setting_Save_btn", ui_at({0.5f, 0}, row_button, {0, 270}), "保存游戏", [&panel] { panel.Save_Complite_action(); });
    ui_button(box, "Setting_Home_btn", ui_at({0.5f, 0}, row_button, {0, 370}), "返回标题", [&panel] { panel.Back_Home(); });
    ui_button(box, "Setting_Close_btn", ui_at({0.5f, 0}, row_button, {0, 470}), "继续游戏", [&panel] { panel.Close_panel(); });

    // The text here is only a first value: Show_Save_Tip sets text and colour before it turns the
    // label's object on.
    panel.Save_Tip_text = &ui_label(box, "Save_Tip", ui_at({0.5f, 1}, {600, 50}, {0, -24}), "已保存", 32, ui_color::text);
    panel.Save_Tip = &panel.Save_Tip_text->object();
    panel.Save_Tip->set_active(false);
    // Over the window's buttons: the way home failed to save.
    platform::Game_Object& failed =
        ui_frame(veil, "Home_Failed", ui_at({0.5f, 0.5f}, prompt_size), art::Ui_Frame::panel).object();
    // Back_Home replaces this message with the same text plus a second line giving the reason.
    panel.Home_Failed_text = &ui_label(failed, "Message", ui_at({0.5f, 0}, {780, 160}, {0, 50}),
                                       Setting_panel::home_failed_text, 36, ui_color::warning);
    ui_button(failed, "Home_Nosave_btn", ui_at({0.5f, 1}, prompt_button, {-140, -50}), "不保存返回",
              [&panel] { panel.Back_Home_Without_Saving(); });
    ui_button(failed, "Home_Stay_btn", ui_at({0.5f, 1}, prompt_button, {140, -50}), "取消",
              [&panel] { panel.Stay_After_Failed_Save(); });
    panel.Home_Failed = &failed;
    failed.set_active(false);
    // The veil is the parent of both the box and the failure prompt, so hiding it hides both. It
    // must start inactive, because Is_Open reads its state and an open window is expected to have
    // paused the game.
    panel.panel_modle = &veil;
    veil.set_active(false);
}

Quit_Prompt& build_quit_prompt(platform::Canvas& canvas) {
    // The behaviour sits on the canvas object, not on the veil, so hiding the prompt does not
    // deactivate the object that carries it.
    auto& prompt = canvas.object().add<Quit_Prompt>();
    platform::Game_Object& veil = ui_box(canvas.object(), "Quit_Prompt", ui_fill, ui_color::veil).object();
    platform::Game_Object& box =
        ui_frame(veil, "Box", ui_at({0.5f, 0.5f}, prompt_size), art::Ui_Frame::panel).object();
    prompt.Message_text =
        &ui_label(box, "Message", ui_at({0.5f, 0}, {780, 120}, {0, 60}), Quit_Prompt::question, 38, ui_color::text);
    // Buttons 240 wide at steps of 270 leave gaps of 30 and span 780 of the box's 860.
    const auto choice = [&](const char* name, float x, const char* caption, std::function<void()> click) {
        ui_button(box, name, ui_at({0.5f, 1}, prompt_button, {x, -50}), caption, std::move(click));
    };
    choice("Quit_Save_btn", -270, "保存并退出", [&prompt] { prompt.Save_And_Quit(); });
    choice("Quit_Nosave_btn", 0, "不保存退出", [&prompt] { prompt.Quit_Without_Saving(); });
    choice("Quit_Cancel_btn", 270, "取消", [&prompt] { prompt.Cancel(); });
    prompt.panel_modle = &veil;
    veil.set_active(false);
    return prompt;
}
