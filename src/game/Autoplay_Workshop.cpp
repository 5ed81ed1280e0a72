#include "game/Autoplay_Workshop.h"

#include "colony/Storage_Manager.h"
#include "rooms/Function_Room.h"
#include "rooms/Function_panel.h"
#include "rooms/Room_Manager.h"
#include "ui/UI_Manager.h"

namespace {

// A line that can take an order: its room switched on.
bool Line_Open(const Function_Room* room) { return room && room->object().active_self(); }

bool Makes_Vegetable_Cans(const Function_Room* room) {
    return Line_Open(room) && room->formula_data && room->formula_data->Spawn_Material == Material_type::素罐头;
}

// The chooser's first entry that makes vegetable cans, or -1.
int Vegetable_Can_Entry(const Product_selecton_panel& chooser) {
    for (size_t i = 0; i < chooser.items.size(); ++i)
        if (chooser.items[i].recipe.Spawn_Material == Material_type::素罐头) return static_cast<int>(i);
    return -1;
}

}  // namespace

// What each line makes and how much is still ordered is read from its room; the
// window's chooser and the rows' count buttons are only pressed.
void Autoplay_Workshop() {
    const UI_Manager* ui = UI_Manager::Instance();
    const Room_Manager* rooms = Room_Manager::Instance();
    const Storage_Manager* stock = Storage_Manager::Instance();
    auto* panel = ui ? ui->Get_panel<Function_panel>(Panel_name::Function) : nullptr;
    const Function_Room* first = rooms ? rooms->Get_Room<Function_Room>(Room_name::资源转换) : nullptr;
    if (!panel || !first || !stock ||
        stock->Get_Material_Count(Material_type::素罐头) >= autoplay_vegetable_can_threshold)
        return;
    const auto& lines = first->workshop_lines;
    for (size_t k = 0; k < lines.size(); ++k)
        if (Makes_Vegetable_Cans(lines[k])) {
            if (lines[k]->Order_Count() == 0) panel->creat_Lines[k].Updata_Creat_Count(autoplay_vegetable_can_batch);
            return;
        }
    const int entry = Vegetable_Can_Entry(panel->product_Selecton_Panel);
    if (entry < 0) return;
    for (size_t k = 0; k < lines.size(); ++k) {
        const Function_Room* room = lines[k];
        if (!Line_Open(room) || room->formula_data) continue;
        const int slot = static_cast<int>(k);
        panel->product_Selecton_Panel.Open(slot);
        panel->Choose_Recipe(slot, panel->product_Selecton_Panel.items[static_cast<size_t>(entry)].recipe);
        panel->creat_Lines[k].Updata_Creat_Count(autoplay_vegetable_can_batch - room->Order_Count());
        return;
    }
}
