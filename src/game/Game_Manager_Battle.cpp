// The driver's half of a battle: leaving the colony for the field and coming back.
#include "battle/Battale_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Room_Finder.h"
#include "game/Game_Manager.h"
#include "platform/engine.h"
#include "ui/UI_Manager.h"

namespace {

bool colony_phase() {
    const auto* director = Battale_Manager::Instance();
    return director && director->phase == Battle_Phase::colony;
}

}  // namespace

bool Game_Manager::Enter_Battle_State(int Ship_id) {
    if (!colony_phase() || !Battale_Manager::Instance()->Inite_Battale_Filed(Ship_id)) return false;
    Leave_Colony_For_Battle();
    return true;
}

bool Game_Manager::Test_Enter_battle(const std::vector<Enemy_Type>& enemy_list,
                                     const std::vector<cat_data_pacage>& cat_list) {
    if (!colony_phase() || !Battale_Manager::Instance()->Inite_Test_Battle(enemy_list, cat_list)) return false;
    Leave_Colony_For_Battle();
    return true;
}

void Game_Manager::Leave_Colony_For_Battle() {
    Stop_Game();
    if (auto* ui = UI_Manager::Instance()) ui->Close_all_panel();
    for (Cat_Control* cat : All_Cat) {
        if (!cat->On_Battle_Cat) continue;
        cat->Cancle_Cur_Work(false);
        if (cat->Cur_State == Cat_State_type::Sleep) cat->Change_State(Cat_State_type::Idle);
        // Every troop cat leaves the rest room, asleep or only lying there rested.
        if (cat->On_Sleep_Room) {
            cat->On_Sleep_Room = false;
            if (cat->trans_Modle) cat->trans_Modle->set_active(true);
            if (auto* rooms = Room_Finder::Current()) rooms->Leave_Rest_Room(cat);
        }
    }
    for (platform::Game_Object* part : ship_Canvas) part->set_active(false);
}

void Game_Manager::Exit_Battle_State(bool is_wine) {
    (void)is_wine;  // what a battle brings home comes with the rewards
    if (auto* director = Battale_Manager::Instance()) director->Clear_Battle_Filed();
    for (Cat_Control* cat : All_Cat) {
        if (!cat->On_Battle_Cat) continue;
        cat->Cur_level_number = 1;
        if (Ship_door) cat->object().set_position(Ship_door->position());
    }
    for (platform::Game_Object* part : ship_Canvas) part->set_active(true);
    // Back at the speed the button shows, not at 1 beside a "2x".
    scene().engine().set_time_scale(Cur_Game_Speed);
    UnStop_Game();
}
