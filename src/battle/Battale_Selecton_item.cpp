/*
 * Keeps the genes and enemy kind of one test bench row and works out what its drop-downs may
 * offer. Gene_Options derives the list from the genes already held, and Add_New_Gene checks the
 * chosen text against that same list, so a stale or unknown choice changes nothing. had_skill_gene
 * mirrors whether gene_Datas holds a skill gene, so genes should be added and removed through
 * these methods.
 */
#include "battle/Battale_Selecton_item.h"

#include <algorithm>

#include "battle/Attack_Test_Panel.h"
#include "platform/log.h"

namespace {

// The battle genes a test cat may carry: the skills, the passives 28 to 34, and 超维度.
bool offered_at_all(int g) { return (g >= 1 && g <= 15) || (g >= 28 && g <= 34) || g == 42; }

}  // namespace

bool Battale_Selecton_item::Is_Skill_Gene(Gene_Name g) {
    const int v = static_cast<int>(g);
    return v >= 1 && v <= 15;
}

std::vector<Gene_Name> Battale_Selecton_item::Gene_Options() const {
    std::vector<Gene_Name> options;
    for (int v = 1; v <= 42; ++v) {
        const auto g = static_cast<Gene_Name>(v);
        // Once a skill gene is held, 1 to 15 drop out and eight values remain: 28 to 34 and 42. If
        // 30 is held too, the next check leaves seven.
        if (!offered_at_all(v) || (had_skill_gene && Is_Skill_Gene(g))) continue;
        if (std::find(gene_Datas.begin(), gene_Datas.end(), g) != gene_Datas.end()) continue;
        options.push_back(g);
    }
    return options;
}

std::vector<std::string> Battale_Selecton_item::Enemy_Options() {
    std::vector<std::string> names;
    for (int v = 0; v < Enemy_Type_count; ++v) names.emplace_back(enum_name(static_cast<Enemy_Type>(v)));
    return names;
}

void Battale_Selecton_item::Update_Head_icon(int value) {
    if (value < 0 || value >= Enemy_Type_count) {
        platform::log_error("test bench: no enemy kind " + std::to_string(value));
        return;
    }
    Cur_enemy_type = static_cast<Enemy_Type>(value);
}

bool Battale_Selecton_item::Add_New_Gene(const std::string& option_text) {
    const std::vector<Gene_Name> options = Gene_Options();
    const auto chosen = std::find_if(options.begin(), options.end(),
                                     [&](Gene_Name g) { return option_text == enum_name(g); });
    if (chosen == options.end()) {
        platform::log_info("test bench: \"" + option_text + "\" is not on offer");
        return false;
    }
    platform::log_info(option_text);
    if (Is_Skill_Gene(*chosen)) had_skill_gene = true;
    gene_Datas.push_back(*chosen);
    return true;
}

void Battale_Selecton_item::Remove_Gene(Gene_Name genename) {
    const auto at = std::find(gene_Datas.begin(), gene_Datas.end(), genename);
    if (at == gene_Datas.end()) return;
    // A row holds at most one skill gene, so removing it frees the place without searching the
    // others.
    if (Is_Skill_Gene(genename)) had_skill_gene = false;
    gene_Datas.erase(at);
}

void Battale_Selecton_item::Remove_selecton() {
    // Kept as the last step, so nothing here touches the row after its owner has handled the
    // removal.
    if (Ower) Ower->Remove_Old_Eenemy(*this);
}
