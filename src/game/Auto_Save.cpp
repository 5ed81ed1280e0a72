/*
 * Compares the colony clock with the time of the last save and starts a background save once the
 * gap has passed; a gap of zero or less turns it off.
 */
#include "game/Auto_Save.h"

#include "core/ArchiveData_manager.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "platform/log.h"

void Auto_Save::start() {
    auto* archive = ArchiveData_manager::Instance();
    gap_ = archive ? archive->Stored().Autosave_gap : 0;
    if (const auto* game = Game_Manager::Instance()) last_save_ = game->Cur_Game_time;
}

void Auto_Save::update() {
    const auto* game = Game_Manager::Instance();
    auto* archive = ArchiveData_manager::Instance();
    if (gap_ <= 0 || !game || !archive || game->Cur_Game_time - last_save_ < gap_) return;
    // Moved before the write finishes, or the next frame would start another save.
    last_save_ = game->Cur_Game_time;
    platform::log_info("自动存档");
    // A failed write is logged by the save itself; the next gap tries again.
    Save_Game_Data_In_Background(*archive, [self = handle_as<Auto_Save>()](bool saved) {
        if (saved && self) ++self->saves_written;
    });
}
