#include "battle_setup.h"

#include <vector>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "platform/engine.h"
#include "platform/headless/headless_runner.h"

namespace bench {

bool Start_Test_Battle(int cats, int enemies, bool endless) {
    auto* game = Game_Manager::Instance();
    auto* director = Battale_Manager::Instance();
    if (!game || !director) return false;
    std::vector<Enemy_Type> kinds;
    for (int i = 0; i < enemies; ++i) kinds.push_back(static_cast<Enemy_Type>(i % Enemy_Type_count));
    std::vector<cat_data_pacage> troop(static_cast<size_t>(cats));
    for (auto& cat : troop) {
        cat.data.Cur_lv = 10;
        cat.draw = game_tables().looks.Get_Random_Modle();
    }
    if (!game->Test_Enter_battle(kinds, troop)) return false;
    if (endless) {
        director->Cur_battale_time = director->Max_battale_time = 1e9f;
        for (auto* list : {&director->Cat_list, &director->Enem_list})
            for (Character_Control* fighter : *list) fighter->Cur_Health = fighter->Max_Health = 1e9f;
    }
    return true;
}

void Run_Until_Fighting() {
    auto* director = Battale_Manager::Instance();
    auto& engine = director->scene().engine();
    for (int i = 0; i < 120 && !director->Battel_start; ++i) engine.step(platform::headless::frame_time);
}

}  // namespace bench
