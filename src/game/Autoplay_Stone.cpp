/*
 * Times the stone window: the first frame that sees it sets the closing time, a later one closes
 * it, and its disappearance resets the wait.
 */
#include "game/Autoplay_Stone.h"

#include "ui/UI_Manager.h"

void Autoplay_Stone::Update(double clock) {
    UI_Manager* ui = UI_Manager::Instance();
    if (!ui || ui->Cur_panel != Panel_name::stone) {
        reading_ = false;
        return;
    }
    if (!reading_) {
        reading_ = true;
        close_at_ = clock + read_seconds;
        return;
    }
    if (clock < close_at_) return;
    reading_ = false;
    ui->Close_Cur_panel();
}
