/*
 * Fills the victory panel from the battle's totals and its list of drops, then shows it.
 * Count_Items first folds equal drops together, and each resulting pair takes the slot of the same
 * index. Widgets that were not set are skipped.
 */
#include "battle/Wine_Panel.h"

#include <string>

#include "colony/Storage_Manager.h"
#include "platform/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace {

std::string times(int n) { return "X" + std::to_string(n); }

}  // namespace

std::vector<std::pair<Material_Data, int>> Wine_Panel::Count_Items(const std::vector<Material_Data>& items) {
    std::vector<std::pair<Material_Data, int>> counted;
    for (const Material_Data& item : items) {
        bool found = false;
        // A plain search keeps the order of first appearance and needs only equality: drops A, B,
        // A give A with 2 and B with 1.
        for (auto& [kind, n] : counted)
            if (kind == item) {
                ++n;
                found = true;
                break;
            }
        if (!found) counted.push_back({item, 1});
    }
    return counted;
}

void Wine_Panel::Open_wine_pane(int bodies, int gene_eggs, int precious, int experience,
                                const std::vector<Material_Data>& items) {
    if (body_text) body_text->text = times(bodies);
    if (gene_egg_text) gene_egg_text->text = times(gene_eggs);
    if (precious_text) precious_text->text = times(precious);
    if (exp_text) exp_text->text = std::to_string(experience);
    const auto counted = Count_Items(items);
    const Storage_Manager* stock = Storage_Manager::Instance();
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool used = i < counted.size();
        // Slots past the last distinct item are switched off, so nothing from an earlier opening
        // stays visible; 2 kinds with 6 slots leave the last 4 hidden.
        if (slots[i].root) slots[i].root->set_active(used);
        if (!used) continue;
        if (slots[i].icon && stock) slots[i].icon->sprite = stock->Get_Material_sprite(counted[i].first);
        if (slots[i].count) slots[i].count->text = std::to_string(counted[i].second);
    }
    // Shown last, once the texts and slots are filled.
    if (root) root->set_active(true);
}

void Wine_Panel::Close() const {
    if (root) root->set_active(false);
}

// Without a root the panel counts as not shown.
bool Wine_Panel::Shown() const { return root && root->active_self(); }
