/*
 * Drives the title menu: each button handler plays a sound, then shows a panel, touches the save
 * or loads the Game scene. Had_Achidata decides whether Play offers a choice or starts at once.
 * Starting anew and clearing share one confirmation dialog, and play_after_clear remembers between
 * question and answer which of them asked. Widget pointers may be null, in which case that part is
 * skipped.
 */
#include "ui/Main_Panel.h"

#include "audio/Audio_Manager.h"
#include "core/ArchiveData_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "ui/Video_Url.h"

namespace {

void Play_Ui(std::string_view name) { Audio_Manager::Play(Audio_Type::UI, name); }

}  // namespace

Main_Panel::Main_Panel() : video_url(STARCATS_VIDEO_URL) {}

void Main_Panel::start() {
    if (Version_Txt) Version_Txt->text = std::string("版本号:") + STARCATS_VERSION;
    auto* archive = ArchiveData_manager::Instance();
    Show_Saved_Game(archive && archive->Stored().Had_Shop_AchiData);
    Show_Save_Notice();
    if (video_btn) video_btn->set_active(is_openable_url(video_url));
}

void Main_Panel::Show_Save_Notice() {
    if (!save_notice_txt) return;
    const auto* archive = ArchiveData_manager::Instance();
    const std::string notice = archive ? archive->Load_Notice() : "";
    save_notice_txt->text = notice;
    save_notice_txt->object().set_active(!notice.empty());
}

void Main_Panel::Show_Saved_Game(bool had) {
    Had_Achidata = had;
    if (Continue_btn) Continue_btn->set_active(had);
}

void Main_Panel::Click_Play_btn() {
    Play_Ui("UI_大按钮通用");
    if (Had_Achidata) {
        if (play_Panel) play_Panel->set_active(true);
    } else {
        Player_Game();
    }
}

void Main_Panel::Close_play_Panel() {
    Play_Ui("UI_返回关闭按钮");
    if (play_Panel) play_Panel->set_active(false);
}

void Main_Panel::Continue_game() {
    Play_Ui("UI_大按钮通用");
    scene().engine().load_scene("Game");
}

// Without a dialog to ask in, it clears at once and goes on into the game through the same flag.
void Main_Panel::New_Paly_Game() {
    Play_Ui("UI_大按钮通用");
    if (clear_Panel) {
        Ask_To_Clear(true);
        return;
    }
    play_after_clear = true;
    Confirm_Clear();
}

// Loads the same scene as Continue_game. What makes the colony new is that the save was cleared
// beforehand.
void Main_Panel::Player_Game() {
    Play_Ui("UI_开始游戏");
    scene().engine().load_scene("Game");
}

void Main_Panel::Clear_Achidata() {
    Play_Ui("UI_大按钮通用");
    if (clear_Panel) Ask_To_Clear(false);
    else Confirm_Clear();
}

// Callers check clear_Panel first, as it is used here unchecked.
void Main_Panel::Ask_To_Clear(bool then_play) {
    play_after_clear = then_play;
    if (clear_Title) clear_Title->text = then_play ? "开始新游戏吗？" : "确定清除存档吗？";
    if (clear_Confirm_text) clear_Confirm_text->text = then_play ? "新游戏" : "清除";
    clear_Panel->set_active(true);
}

void Main_Panel::Confirm_Clear() {
    auto* archive = ArchiveData_manager::Instance();
    const std::string kept = archive ? archive->Clear_Archivedata() : "";
    // Continuing a cleared save would only start a new colony under another name.
    Show_Saved_Game(false);
    // Redraws the load notice first, so that the name of the kept copy, when there is one,
    // replaces it and stays visible.
    Show_Save_Notice();
    if (!kept.empty() && save_notice_txt) {
        save_notice_txt->text = "存档已清除，原存档另存为 " + kept;
        save_notice_txt->object().set_active(true);
    }
    if (play_Panel) play_Panel->set_active(false);
    if (clear_Panel) clear_Panel->set_active(false);
    if (play_after_clear) {
        // Reset before leaving, so a later plain clear does not start a game. Player_Game plays
        // its own sound, hence the return before the button sound.
        play_after_clear = false;
        Player_Game();
        return;
    }
    Play_Ui("UI_大按钮通用");
}

void Main_Panel::Cancel_Clear() {
    Play_Ui("UI_返回关闭按钮");
    play_after_clear = false;
    if (clear_Panel) clear_Panel->set_active(false);
}

void Main_Panel::Exit_Game() {
    platform::log_info("Exit_Game");
    Play_Ui("UI_大按钮通用");
    scene().engine().quit();
}

void Main_Panel::Click_Dianzhang() {
    Play_Ui("UI_一键三连长按");
    if (!Dianzhang_btn) return;
    auto& tweens = scene().tweens();
    // Finishes a running punch first, so quick presses start from the rest pose and do not add up
    // to a lasting tilt or size.
    tweens.complete_all(Dianzhang_btn);
    tweens.punch_rotation(*Dianzhang_btn, 15, 1, 10, 1).set_unscaled();
    tweens.punch_scale(*Dianzhang_btn, {0.2f, 0.2f}, 1, 10, 1).set_unscaled();
}

bool Main_Panel::open_url() {
    Play_Ui("UI_大按钮通用");
    // Checked again here: the setting can be changed after the button was shown.
    if (!is_openable_url(video_url)) {
        platform::log_info("视频地址无效");
        return false;
    }
    return scene().engine().open_url(video_url);
}
