#pragma once
// The settings window of the colony: open, it holds the game at speed 0 with the
// music paused; it carries the two volume sliders, saving (with a short notice) and
// the way back to the title, which saves first and stays if the save fails. Escape
// opens and closes it once no room panel is open.
#include "platform/scene.h"
#include "platform/widgets/label.h"

class Setting_panel : public platform::Behaviour {
public:
    platform::Game_Object* panel_modle = nullptr;
    platform::Game_Object* Save_Tip = nullptr;  // the "saved" notice
    platform::Label* Save_Tip_text = nullptr;
    // Another window that takes Escape while it is shown (the close prompt).
    platform::Game_Object* Escape_owner = nullptr;

    static constexpr float save_tip_seconds = 1.4f;
    static constexpr const char* saving_text = "正在保存…";
    static constexpr const char* saved_text = "已保存";
    static constexpr const char* failed_text = "保存失败";
    // Shown when the save on the way back to the title fails; the game stays open.
    platform::Game_Object* Home_Failed = nullptr;
    platform::Label* Home_Failed_text = nullptr;
    static constexpr const char* home_failed_text = "保存失败，没有返回标题";

    void update() override;

    void Open_panel();
    void Close_panel();
    // Saves, then leaves for the title; a save that fails keeps the game open and says why.
    void Back_Home();
    // After a failed save: the player's choice to leave all the same, or to stay.
    void Back_Home_Without_Saving();
    void Stay_After_Failed_Save();
    void Save_Complite_action();

    bool Is_Open() const { return panel_modle && panel_modle->active_self(); }
    bool Save_Tip_shown() const { return Save_Tip && Save_Tip->active_self(); }

private:
    void Leave_For_Title();
    void Show_Save_Tip(const char* text, platform::Color color);
    void Hide_Save_Tip();
    float tip_time_ = 0;
};
