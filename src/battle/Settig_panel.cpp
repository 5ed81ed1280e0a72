/*
 * Opens and closes the battle's settings panel with the escape key or by direct calls, outside the
 * colony phase for the key. Whether it is open is read from the panel object itself, so there is
 * no separate flag to keep in step.
 */
#include "battle/Settig_panel.h"

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "platform/engine.h"

void Settig_panel::update() {
    const auto* director = Battale_Manager::Instance();
    if (!director || director->phase == Battle_Phase::colony) return;
    if (!scene().engine().input().key_down(platform::Key::escape)) return;
    if (Is_Open()) Close_panel();
    else open_panel();
}

void Settig_panel::open_panel() {
    // A second opening would store the 0 set below as the scale found, and closing would then
    // leave the field frozen.
    if (Is_Open()) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    scale_found_ = scene().engine().time_scale();
    scene().engine().set_time_scale(0);
    if (panel_modle) panel_modle->set_active(true);
}

void Settig_panel::Close_panel() {
    if (!Is_Open()) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_返回关闭按钮");
    scene().engine().set_time_scale(scale_found_);
    if (panel_modle) panel_modle->set_active(false);
}

void Settig_panel::Exit_battale() {
    if (panel_modle) panel_modle->set_active(false);
    if (auto* director = Battale_Manager::Instance()) director->Exit_Battale(false);
}
