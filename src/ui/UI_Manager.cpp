#include "ui/UI_Manager.h"

#include <string>

#include "core/EventManager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

std::optional<Panel_name> Panel_name_from_text(std::string_view text) {
    for (int32_t raw = 0; enum_valid(Panel_name{}, raw); ++raw)
        if (text == enum_name(static_cast<Panel_name>(raw))) return static_cast<Panel_name>(raw);
    return std::nullopt;
}

void UI_Manager::Inite_Ui_manager(const AchiveData& data) {
    for (Panel_Base* panel : panel_Bases) {
        panel->Inite_panel(data);
        // A second panel under one name could never be opened; the first one keeps it.
        if (!panel_dict.emplace(panel->panel_Name, panel).second)
            platform::log_error(std::string("两个面板同名: ") + enum_name(panel->panel_Name));
    }
}

void UI_Manager::update() {
    if (Cur_panel != Panel_name::Null && scene().engine().input().key_down(platform::Key::escape)) Close_Cur_panel();
}

Panel_Base* UI_Manager::Get_Panel(Room_name room) const {
    for (Panel_Base* panel : panel_Bases)
        if (auto found = panel_dict.find(panel->panel_Name);
            panel->room_name == room && found != panel_dict.end() && found->second == panel)
            return panel;
    return nullptr;
}

void UI_Manager::Btn_Open_panel(std::string_view pane_name) {
    const std::optional<Panel_name> name = Panel_name_from_text(pane_name);
    if (!name || *name == Cur_panel) return;
    Close_Cur_panel();
    if (auto found = panel_dict.find(*name); found != panel_dict.end()) found->second->Open_panel();
}

void UI_Manager::Close_Cur_panel() {
    platform::log_info("Close_Cur_panel");
    if (up_level_panel && up_level_panel->Is_open()) up_level_panel->Close();
    if (auto found = panel_dict.find(Cur_panel); found != panel_dict.end()) found->second->Close_panel();
}

void UI_Manager::Close_all_panel() {
    if (up_level_panel && up_level_panel->Is_open()) up_level_panel->Close();
    for (Panel_Base* panel : panel_Bases)
        if (panel->Is_open()) panel->Close_panel();
}

void UI_Manager::Update_Cat_info() {
    for (Panel_Base* panel : panel_Bases) panel->Update_Cat_info();
}

void UI_Manager::Shack_Camera(float power_value, float duration) {
    platform::Camera* camera = scene().find<platform::Camera>();
    if (!camera) return;
    auto& tweens = scene().tweens();
    // A shake starts from where the camera is; one begun mid-shake would end off centre.
    tweens.complete_all(&camera->object());
    tweens.shake_position(camera->object(), power_value, duration, 10, 90, true).set_unscaled();
}
