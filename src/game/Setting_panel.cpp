#include "game/Setting_panel.h"

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "core/Archidata_system.h"
#include "core/ArchiveData_manager.h"
#include "core/EventManager.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/UI_Manager.h"
#include "ui/Ui_Build.h"

namespace {

void Play_Ui(std::string_view name) { Audio_Manager::Play(Audio_Type::UI, name); }

bool In_Battle() {
    const auto* director = Battale_Manager::Instance();
    return director && director->phase != Battle_Phase::colony;
}

void Set_speed(float speed) {
    if (auto* game = Game_Manager::Instance()) game->change_Game_speed(speed);
}

}  // namespace

void Setting_panel::update() {
    if (Save_Tip_shown()) {
        // Timed in real time: the game clock stands still while the window is open.
        tip_time_ += time().unscaled_delta_time;
        if (scene().engine().time_scale() != 0 || tip_time_ >= save_tip_seconds) {
            Hide_Save_Tip();
            platform::log_info("end_anim");
        }
    }
    if (!scene().engine().input().key_down(platform::Key::escape)) return;
    // In battle Escape opens the battle's own settings, which cannot save mid-fight.
    if (In_Battle()) return;
    if (Escape_owner && Escape_owner->active_self()) return;
    if (Is_Open()) {
        Close_panel();
        return;
    }
    const auto* ui = UI_Manager::Instance();
    if (ui && (ui->Cur_panel != Panel_name::Null || ui->Escape_Closed_Panel())) return;
    Open_panel();
}

void Setting_panel::Open_panel() {
    // Nor does the bar's button: paused here, a trip to the field would wait for ever.
    if (In_Battle()) return;
    Play_Ui("UI_设置按钮");
    Set_speed(0);
    if (auto* audio = Audio_Manager::Instance()) audio->Pasue_Bgm();
    if (panel_modle) panel_modle->set_active(true);
}

void Setting_panel::Close_panel() {
    Play_Ui("UI_返回关闭按钮");
    Set_speed(1);
    Hide_Save_Tip();
    if (Home_Failed) Home_Failed->set_active(false);
    if (auto* audio = Audio_Manager::Instance()) audio->UnPasue_Bgm();
    if (panel_modle) panel_modle->set_active(false);
}

void Setting_panel::Back_Home() {
    Play_Ui("UI_返回关闭按钮");
    auto* archive = ArchiveData_manager::Instance();
    if (archive && !Save_Game_Data(*archive)) {
        // Leaving now would lose the colony unasked: stay, say why, let the player choose.
        if (Home_Failed_text)
            Home_Failed_text->text =
                std::string(home_failed_text) + "\n" + Save_Failure_Text(archive->Last_Write_Error());
        if (Home_Failed) Home_Failed->set_active(true);
        return;
    }
    Leave_For_Title();
}

void Setting_panel::Back_Home_Without_Saving() {
    Play_Ui("UI_返回关闭按钮");
    Leave_For_Title();
}

void Setting_panel::Stay_After_Failed_Save() {
    Play_Ui("UI_返回关闭按钮");
    if (Home_Failed) Home_Failed->set_active(false);
}

void Setting_panel::Leave_For_Title() {
    if (Home_Failed) Home_Failed->set_active(false);
    Set_speed(1);
    EventManager::instatnce().ClearEvent();
    scene().engine().load_scene("Main");
}

// Written off the game's thread; the notice says how it went once the file is on
// disk, and a save that could not be written says so instead of claiming success.
void Setting_panel::Save_Complite_action() {
    auto* archive = ArchiveData_manager::Instance();
    if (!archive) return;
    tip_time_ = 0;
    Show_Save_Tip(saving_text, ui_color::dim_text);
    Save_Game_Data_In_Background(*archive, [self = handle_as<Setting_panel>()](bool saved) {
        if (!self) return;
        if (saved) Play_Ui("UI_保存成功");
        self->Show_Save_Tip(saved ? saved_text : failed_text, saved ? ui_color::text : ui_color::warning);
    });
}

void Setting_panel::Show_Save_Tip(const char* text, platform::Color color) {
    // Text and colour are set before the notice is shown, so it never appears with the previous
    // message.
    if (Save_Tip_text) {
        Save_Tip_text->text = text;
        Save_Tip_text->color = color;
    }
    if (Save_Tip) Save_Tip->set_active(true);
}

void Setting_panel::Hide_Save_Tip() {
    if (Save_Tip) Save_Tip->set_active(false);
}
