/*
 * Holds the rows of a test battle and packs them for the driver. Each row is a separate heap
 * object owned by its list, so the references returned by the add methods survive the vector
 * growing. Adding or removing a row through these methods also rewrites both count strings.
 */
#include "battle/Attack_Test_Panel.h"

#include <algorithm>

#include "battle/Battale_Manager.h"
#include "battle/Battle_Driver.h"
#include "data/Game_Tables.h"
#include "platform/log.h"

Battale_Selecton_item& Attack_Test_Panel::Add_New_Eenemy() {
    auto& row = *enemy_list.emplace_back(std::make_unique<Battale_Selecton_item>());
    row.Ower = this;
    row.is_enemy = true;
    Show_Counts();
    return row;
}

Battale_Selecton_item& Attack_Test_Panel::Add_New_Cat() {
    auto& row = *cat_list.emplace_back(std::make_unique<Battale_Selecton_item>());
    row.Ower = this;
    row.Cat_modle = game_tables().looks.Get_Random_Modle();
    Show_Counts();
    return row;
}

// Rows are matched by address alone, because the first pass may already have destroyed target when
// the second compares against it. A row in neither list removes nothing.
void Attack_Test_Panel::Remove_Old_Eenemy(Battale_Selecton_item& target) {
    for (auto* list : {&enemy_list, &cat_list})
        std::erase_if(*list, [&target](const std::unique_ptr<Battale_Selecton_item>& r) { return r.get() == &target; });
    Show_Counts();
}

void Attack_Test_Panel::Show_Counts() {
    Eenmy_Count = std::to_string(enemy_list.size());
    cat_Count = std::to_string(cat_list.size());
}

std::vector<cat_data_pacage> Attack_Test_Panel::Cat_Packages() const {
    std::vector<cat_data_pacage> packages;
    for (const auto& row : cat_list) {
        cat_data_pacage& package = packages.emplace_back();
        package.draw = row->Cat_modle;
        for (Gene_Name g : row->gene_Datas) {
            // A gene without a table row is logged and left out, so the cat still fights with its
            // other genes.
            if (const Gene_Data* gene = game_tables().genes.Find(g)) package.genlist.push_back(*gene);
            else platform::log_error(std::string(Gene_Data_Table::file_name) + ": no row for gene " + enum_name(g));
        }
    }
    return packages;
}

bool Attack_Test_Panel::Start_Battle() {
    if (enemy_list.empty() || cat_list.empty()) return false;
    const auto* director = Battale_Manager::Instance();
    Battle_Driver* driver = Battle_Driver::Current();
    if (!driver || !director || director->phase != Battle_Phase::colony) return false;
    std::vector<Enemy_Type> enemies;
    for (const auto& row : enemy_list) enemies.push_back(row->Cur_enemy_type);
    return driver->Test_Enter_battle(enemies, Cat_Packages());
}
