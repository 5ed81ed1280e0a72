#pragma once
// One row of the test bench: an enemy kind, or a test cat with its look and genes.
// A cat row holds at most one skill gene (1 to 15); after it only the passive
// battle genes are offered.
#include <string>
#include <vector>

#include "core/Cat_Darw_Package.h"
#include "core/Enemy_Type.h"
#include "core/Gene_types.h"

class Attack_Test_Panel;

class Battale_Selecton_item {
public:
    Attack_Test_Panel* Ower = nullptr;
    bool is_enemy = false;
    std::vector<Gene_Name> gene_Datas;
    Enemy_Type Cur_enemy_type = Enemy_Type::人形;
    bool had_skill_gene = false;
    Cat_Darw_Package Cat_modle;  // the row's look, cat rows only

    static bool Is_Skill_Gene(Gene_Name g);
    // The genes the drop-down offers now, in value order.
    std::vector<Gene_Name> Gene_Options() const;
    // The kind names of the enemy drop-down, in value order.
    static std::vector<std::string> Enemy_Options();

    // An out-of-range value is ignored with an error line.
    void Update_Head_icon(int value);
    // The option's text is read as a gene name; anything not offered is ignored.
    bool Add_New_Gene(const std::string& option_text);
    void Remove_Gene(Gene_Name genename);
    void Remove_selecton();
};
