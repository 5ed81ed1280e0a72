/*
 * Orders vegetable cans when storage falls below the threshold. A line already set to them is
 * preferred; otherwise the first unlocked line without a recipe is given one. A call changes at
 * most one line.
 */
#include "game/Autoplay_Workshop.h"

#include "colony/Storage_Manager.h"
#include "rooms/Function_panel.h"
#include "ui/UI_Manager.h"

namespace {

bool Makes_Vegetable_Cans(const Creat_Line& row) {
    return row.unLock && row.Cur_formul_data && row.Cur_formul_data->Spawn_Material == Material_type::素罐头;
}

// The chooser's first entry that makes vegetable cans, or -1.
int Vegetable_Can_Entry(const Product_selecton_panel& chooser) {
    for (size_t i = 0; i < chooser.items.size(); ++i)
        if (chooser.items[i].recipe.Spawn_Material == Material_type::素罐头) return static_cast<int>(i);
    return -1;
}

}  // namespace

void Autoplay_Workshop() {
    const UI_Manager* ui = UI_Manager::Instance();
    const Storage_Manager* stock = Storage_Manager::Instance();
    auto* panel = ui ? ui->Get_panel<Function_panel>(Panel_name::Function) : nullptr;
    if (!panel || !stock || stock->Get_Material_Count(Material_type::素罐头) >= autoplay_vegetable_can_threshold) return;
    for (Creat_Line& row : panel->creat_Lines)
        if (Makes_Vegetable_Cans(row)) {
            // A line with an order still running is left alone, and the return keeps a second line
            // from being started beside it.
            if (row.Cur_creat_Number == 0) row.Updata_Creat_Count(autoplay_vegetable_can_batch);
            return;
        }
    const int entry = Vegetable_Can_Entry(panel->product_Selecton_Panel);
    // The chooser offers no such recipe, so no line is touched.
    if (entry < 0) return;
    for (Creat_Line& row : panel->creat_Lines) {
        if (!row.unLock || row.Cur_formul_data) continue;
        panel->product_Selecton_Panel.Open(row.Slot_number);
        panel->Choose_Recipe(row.Slot_number, panel->product_Selecton_Panel.items[static_cast<size_t>(entry)].recipe);
        // The count is passed as a difference: if choosing the recipe already set 1, 4 more make
        // the batch of 5.
        row.Updata_Creat_Count(autoplay_vegetable_can_batch - row.Cur_creat_Number);
        return;
    }
}
