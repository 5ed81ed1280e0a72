#pragma once
// The test bench: lists of enemy kinds and test cats, and a start that hands them
// to the colony's driver as a test battle. Test cats fight with default stats.
#include <memory>
#include <string>
#include <vector>

#include "battle/Battale_Selecton_item.h"
#include "battle/cat_data_pacage.h"

class Attack_Test_Panel {
public:
    std::vector<std::unique_ptr<Battale_Selecton_item>> enemy_list;
    std::vector<std::unique_ptr<Battale_Selecton_item>> cat_list;
    std::string Eenmy_Count = "0";
    std::string cat_Count = "0";

    Battale_Selecton_item& Add_New_Eenemy();
    Battale_Selecton_item& Add_New_Cat();
    // Takes the row out of whichever list holds it; the row is gone afterwards.
    void Remove_Old_Eenemy(Battale_Selecton_item& target);
    // False, doing nothing, without a row of each kind or while a battle or transition runs.
    bool Start_Battle();
    // The cats' packages as Start_Battle hands them over.
    std::vector<cat_data_pacage> Cat_Packages() const;

private:
    void Show_Counts();
};
