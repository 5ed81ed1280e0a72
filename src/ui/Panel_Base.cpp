/*
 * Gives room panels their common behaviour: the level read from the save, opening and closing with
 * a sound, and the way to the upgrade window. Opening and closing also write UI_Manager's
 * Cur_panel, which that class reads for Escape and the veil, so an override has to keep both in
 * step.
 */
#include "ui/Panel_Base.h"

#include "audio/Audio_Manager.h"
#include "core/AchiveData.h"
#include "ui/Room_Status.h"
#include "ui/UI_Manager.h"

int32_t Saved_room_level(const AchiveData& archive, Room_name room) {
    switch (room) {
        case Room_name::资源转换: return archive.function_room.Cur_level;
        case Room_name::实验室: return archive.Reserch_room.Cur_level;
        case Room_name::训练室: return archive.teach_room.Cur_level;
        case Room_name::指挥室: return archive.Command_room.Cur_level;
        case Room_name::休息室: return archive.sleep_room.Cur_level;
        case Room_name::孵化室: return archive.incubate_room.Cur_level;
        case Room_name::仓库: return archive.Storage_level;
        case Room_name::自动生产: return archive.creat_room.Cur_level;
        case Room_name::陨石: return 0;
    }
    return 0;
}

void Panel_Base::Inite_panel(const AchiveData& Achive) {
    room_level = Saved_room_level(Achive, room_name);
    // Above level 1 the upgrade button goes; nothing here shows it again.
    if (room_level > 1 && Up_level_btn) Up_level_btn->set_active(false);
    if (!battery_ui) return;
    // Without a registry or such a room the gauge keeps its present value.
    if (const Room_Status* rooms = Room_Status::Current())
        if (const std::optional<float> fraction = rooms->Work_Time_Fraction(room_name))
            battery_ui->Update_Value(*fraction);
}

void Panel_Base::Open_panel() {
    Audio_Manager::Play(Audio_Type::UI, "UI_进入设施按钮");
    if (panel_modle) panel_modle->set_active(true);
    if (auto* ui = UI_Manager::Instance()) ui->Cur_panel = panel_Name;
}

void Panel_Base::Close_panel() {
    Audio_Manager::Play(Audio_Type::UI, "UI_返回关闭按钮");
    if (panel_modle) panel_modle->set_active(false);
    // Sets Null whichever panel is closing, so when switching, the old panel must close before the
    // new one opens.
    if (auto* ui = UI_Manager::Instance()) ui->Cur_panel = Panel_name::Null;
}

void Panel_Base::Open_up_level_panel() {
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    auto* ui = UI_Manager::Instance();
    if (ui && ui->up_level_panel) ui->up_level_panel->Open_up_level(room_name);
}

void Panel_Base::Up_level_action(int32_t level) {
    if (level > 1 && Up_level_btn) Up_level_btn->set_active(false);
}
