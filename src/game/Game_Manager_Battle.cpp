// The driver's half of a battle: leaving the colony for the field and coming back.
#include "battle/Battale_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Room_Finder.h"
#include "game/Game_Manager.h"
#include "game/Teach_play_panel.h"
#include "platform/engine.h"
#include "starmap/Map_Manager.h"
#include "starmap/Ship_Control.h"
#include "ui/UI_Manager.h"

namespace {

bool colony_phase() {
    const auto* director = Battale_Manager::Instance();
    return director && director->phase == Battle_Phase::colony;
}

}  // namespace

bool Game_Manager::Enter_Battle_State(int32_t Ship_id) {
    if (!colony_phase() || !Battale_Manager::Instance()->Inite_Battale_Filed(Ship_id)) return false;
    // The ship card shows "已交战" from now on, and the save keeps it.
    if (auto* map = Map_Manager::Instance())
        if (Ship_Control* ship = map->Find_Ship(Ship_id)) ship->Had_Attack = true;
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
    if (auto* tour = scene().find<Teach_play_panel>()) tour->Step_Aside(true);
}

// A fallen combatant's colony cat dies at the return, even after a victory. Test
// cats match no colony cat.
void Game_Manager::Bury_Fallen_Cats(const std::vector<Dead_Record>& dead) {
    std::vector<Cat_Control*> fallen;
    for (const Dead_Record& record : dead) {
        if (record.side != Battle_Side::cat || record.Cat_code == 0) continue;
        for (Cat_Control* cat : All_Cat)
            if (cat->Data.Cat_code == record.Cat_code) fallen.push_back(cat);
    }
    for (Cat_Control* cat : fallen) cat->Dead_Action();
}

void Game_Manager::Exit_Battle_State(bool is_wine) {
    if (auto* director = Battale_Manager::Instance()) {
        Bury_Fallen_Cats(director->Dead_list);
        director->Spawn_Battel_reward(is_wine, Ship_door ? Ship_door->position() : platform::Vec3{});
        director->Clear_Battle_Filed();
    }
    for (Cat_Control* cat : All_Cat) {
        if (!cat->On_Battle_Cat) continue;
        cat->Cur_level_number = 1;
        if (Ship_door) cat->object().set_position(Ship_door->position());
    }
    for (platform::Game_Object* part : ship_Canvas) part->set_active(true);
    // Back at the speed the button shows, not at 1 beside a "2x".
    scene().engine().set_time_scale(Cur_Game_Speed);
    UnStop_Game();
    if (auto* tour = scene().find<Teach_play_panel>()) tour->Step_Aside(false);
}
