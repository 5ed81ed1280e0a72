/*
 * Keeps the game clock and the game speed. The clock is restored from the save in start and
 * advanced by update unless game_stop is set. Stopping leaves the time scale alone: it sets that
 * flag and tells listeners through the Stop_room event.
 */
#include "core/Game_Manager.h"

#include <string>

#include "core/ArchiveData_manager.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "platform/log.h"

void Game_Manager::start() {
    auto& engine = scene().engine();
    engine.target_frame_rate = 60;
    Cur_Game_Speed = 1;
    is_andriod = engine.platform_name == "Android";
    if (!material_Data_Table) material_Data_Table = &game_tables().material;

    AchiveData archive = ArchiveData_manager::Instance()->Load_Data();
    Cur_Game_time = archive.Game_time;
    last_time_clip = archive.last_time_clip;

    platform::log_info(std::to_string(archive.All_Cat_Data.size()));

    complite_teacher = archive.Complite_teach;
}

void Game_Manager::update() {
    if (game_stop) return;
    Cur_Game_time += time().delta_time;
    // One clip at most per frame; a long frame does not catch up.
    if (Cur_Game_time - last_time_clip >= time_clip_gap) {
        // Counts from now, not from the missed due time: with a gap of 10, a clip run at 10.4 puts
        // the next at 20.4 or later.
        last_time_clip = Cur_Game_time;
        Life_Clip();
    }
}

void Game_Manager::Life_Clip() {}

void Game_Manager::Click_Game_speed_btn() {
    auto& engine = scene().engine();
    // A click must not restart a game whose time scale is 0.
    if (engine.time_scale() == 0) return;
    float next;
    if (Cur_Game_Speed == 1) {
        next = 2;
    } else if (Cur_Game_Speed == 2) {
        next = 1;
    } else {
        // change_Game_speed can set speeds other than 1 and 2; the button leaves those as they
        // are.
        return;
    }
    Cur_Game_Speed = next;
    engine.set_time_scale(next);
}

void Game_Manager::change_Game_speed(float speed) {
    Cur_Game_Speed = speed;
    scene().engine().set_time_scale(speed);
}

void Game_Manager::Stop_Game() { Set_Stop_All(true); }
void Game_Manager::UnStop_Game() { Set_Stop_All(false); }

void Game_Manager::Set_Stop_All(bool stop) {
    game_stop = stop;
    // The explicit bool fixes the event's form, so listeners must take exactly one bool.
    EventManager::instatnce().InvokEvent<bool>("Stop_room", stop);
}

Material_Data Game_Manager::Get_Material_data(Material_type type) const {
    if (material_Data_Table)
        for (const Material_Data& item : material_Data_Table->material_Datas)
            if (item.material_Type == type) return item;
    // With no table or no matching row the caller gets a default record, not an error.
    return Material_Data{};
}
