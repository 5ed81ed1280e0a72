/*
 * Connects the engine's close and terminate requests to a question panel and to an immediate save.
 * Both saving paths settle a running battle first, then write the archive; they differ in that a
 * failed write keeps the prompt open but does not stop a termination.
 */
#include "game/Quit_Prompt.h"

#include "audio/Audio_Manager.h"
#include "battle/Battale_Manager.h"
#include "core/Archidata_system.h"
#include "core/ArchiveData_manager.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "platform/engine.h"
#include "platform/log.h"

// The handlers capture this object, so on_destroy has to clear them or the engine would call into
// freed memory.
void Quit_Prompt::start() {
    scene().engine().close_handler = [this] { Ask(); };
    scene().engine().terminate_handler = [this] { Save_On_Terminate(); };
}

void Quit_Prompt::on_destroy() {
    scene().engine().close_handler = nullptr;
    scene().engine().terminate_handler = nullptr;
}

// A save mid-battle would hold the rewards without the deaths: the battle is left
// (and its return run) before any save.
void Quit_Prompt::Resolve_Battle() {
    auto* director = Battale_Manager::Instance();
    if (!director || director->phase == Battle_Phase::colony) return;
    // The battle is left first, then the game completes the return; with the phase at colony
    // neither is needed.
    director->Exit_Battale(false);
    if (auto* game = Game_Manager::Instance()) game->Finish_Return_Now();
}

void Quit_Prompt::Save_On_Terminate() {
    Resolve_Battle();
    auto* archive = ArchiveData_manager::Instance();
    if (archive && Save_Game_Data(*archive)) platform::log_info("收到退出信号，已保存游戏");
    else platform::log_error("收到退出信号，保存失败");
    Close(false);
    scene().engine().quit();
}

void Quit_Prompt::Ask() {
    // A second close request while the panel is open would store the paused speed 0 as
    // speed_before_, and Cancel would then leave the colony standing still.
    if (Is_Open()) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_设置按钮");
    if (auto* game = Game_Manager::Instance()) {
        speed_before_ = game->Cur_Game_Speed;
        game->change_Game_speed(0);
    }
    if (Message_text) Message_text->text = question;
    if (panel_modle) panel_modle->set_active(true);
}

void Quit_Prompt::Save_And_Quit() {
    Resolve_Battle();
    auto* archive = ArchiveData_manager::Instance();
    if (!archive || !Save_Game_Data(*archive)) {
        if (Message_text)
            Message_text->text = archive ? std::string(save_failed) + "\n" + Save_Failure_Text(archive->Last_Write_Error())
                                         : save_failed;
        // The panel stays open and the speed stays 0, so the player can try again, leave unsaved
        // or cancel.
        return;
    }
    Close(false);
    scene().engine().quit();
}

void Quit_Prompt::Quit_Without_Saving() {
    Close(false);
    scene().engine().quit();
}

void Quit_Prompt::Cancel() {
    Audio_Manager::Play(Audio_Type::UI, "UI_返回关闭按钮");
    Close(true);
}

void Quit_Prompt::Close(bool resume) {
    if (panel_modle) panel_modle->set_active(false);
    if (!resume) return;
    if (auto* game = Game_Manager::Instance()) game->change_Game_speed(speed_before_);
}
