/*
 * Enters a battle on the loaded colony with generated sides, then tunes the fighters through the
 * battle manager's two lists. The skill and ranged variants build on the plain start and hand out
 * genes afterwards, so they need its lists in place. Stepping frames until the fight begins is a
 * separate call, made once a start has returned true, because it uses the battle manager without a
 * null check.
 */
#include "battle_setup.h"

#include <vector>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "battle/Skill_Manager.h"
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
    // Kinds wrap around: enemy number Enemy_Type_count gets value 0 again, so any count gives
    // valid kinds.
    for (int i = 0; i < enemies; ++i) kinds.push_back(static_cast<Enemy_Type>(i % Enemy_Type_count));
    std::vector<cat_data_pacage> troop(static_cast<size_t>(cats));
    for (auto& cat : troop) {
        cat.data.Cur_lv = 10;
        cat.draw = game_tables().looks.Get_Random_Modle();
    }
    if (!game->Test_Enter_battle(kinds, troop)) return false;
    if (endless) {
        // Current and maximum values are raised together, for the clock here and for health below,
        // so neither starts out partly used up.
        director->Cur_battale_time = director->Max_battale_time = 1e9f;
        for (auto* list : {&director->Cat_list, &director->Enem_list})
            for (Character_Control* fighter : *list) fighter->Cur_Health = fighter->Max_Health = 1e9f;
    }
    return true;
}

bool Start_Skill_Battle(int cats, int enemies, bool endless) {
    if (!Start_Test_Battle(cats, enemies, endless)) return false;
    const Gene_Name skills[] = {Gene_Name::喷火, Gene_Name::吐酸, Gene_Name::冰冻, Gene_Name::火箭冲刺,
                                Gene_Name::裂地, Gene_Name::重力, Gene_Name::战吼, Gene_Name::生物恢复};
    const Gene_Name passives[] = {Gene_Name::吸血, Gene_Name::强力凝血, Gene_Name::超抗性, Gene_Name::骨刺,
                                  Gene_Name::鼓舞, Gene_Name::神经反射, Gene_Name::精防};
    auto* director = Battale_Manager::Instance();
    auto* manager = Skill_Manager::Instance();
    // The battle has already been entered at this point, so false does not mean the colony was
    // left as it was.
    if (!manager) return false;
    size_t i = 0;
    for (auto* list : {&director->Cat_list, &director->Enem_list})
        for (Character_Control* fighter : *list) {
            // One index runs on through both lists. With 8 skills and 7 passives, fighter 7 gets
            // skill 7 and passive 0, fighter 8 gets skill 0 and passive 1, and a pair repeats only
            // after 56 fighters.
            manager->Set_Skill(skills[i % std::size(skills)], *fighter);
            manager->Set_Skill(passives[i % std::size(passives)], *fighter);
            ++i;
        }
    return true;
}

bool Start_Ranged_Battle(int cats, int enemies, bool endless) {
    if (!Start_Test_Battle(cats, enemies, endless)) return false;
    const Gene_Name ranged[] = {Gene_Name::流星之王, Gene_Name::麒麟臂, Gene_Name::雷电, Gene_Name::波动气功,
                                Gene_Name::流星呼唤, Gene_Name::心灵穿透, Gene_Name::法师麒麟臂};
    auto* director = Battale_Manager::Instance();
    auto* manager = Skill_Manager::Instance();
    if (!manager) return false;
    size_t i = 0;
    for (auto* list : {&director->Cat_list, &director->Enem_list})
        for (Character_Control* fighter : *list) manager->Set_Skill(ranged[i++ % std::size(ranged)], *fighter);
    return true;
}

void Run_Until_Fighting() {
    auto* director = Battale_Manager::Instance();
    auto& engine = director->scene().engine();
    // Gives up quietly after 120 frames; a caller that must know reads Battel_start afterwards.
    for (int i = 0; i < 120 && !director->Battel_start; ++i) engine.step(platform::headless::frame_time);
}

}  // namespace bench
