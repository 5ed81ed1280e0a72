#include "game/Autoplay_Teach.h"

#include <algorithm>
#include <array>
#include <vector>

#include "colony/Cat_Control.h"
#include "game/Game_Manager.h"
#include "rooms/Teach_Panel.h"
#include "ui/UI_Manager.h"

namespace {

// Cheapest first: the better cans are worth more in battle.
constexpr std::array<Material_type, 4> cans_by_price{Material_type::素罐头, Material_type::肉罐头,
                                                     Material_type::铁罐头, Material_type::超级罐头};

float Experience(const Cat_Control& cat) { return static_cast<float>(cat.Data.Cur_lv) * 600 + cat.Data.Cur_Exp; }

// Idle cats the panel offers for its current mode, in roster order.
std::vector<Cat_Control*> Offered_Idle(const Teach_Panel& panel) {
    std::vector<Cat_Control*> cats;
    for (const auto& entry : panel.Selecton_Item_list)
        if (Cat_Control* cat = entry.get(); cat && cat->Cur_State == Cat_State_type::Idle && !cat->Data.lv_Max)
            cats.push_back(cat);
    return cats;
}

void Staff_Teacher(Teach_Panel& panel) {
    if (panel.teach_slot.Cur_Cat) return;
    panel.Selecton_slot_item(-1);
    const std::vector<Cat_Control*> cats = Offered_Idle(panel);
    // The most experienced; on a tie the first in the roster.
    const auto best = std::max_element(cats.begin(), cats.end(), [](const Cat_Control* a, const Cat_Control* b) {
        return Experience(*a) < Experience(*b);
    });
    if (best != cats.end()) panel.Complite_Selecton(*best);
}

void Staff_Seats(Teach_Panel& panel) {
    for (Studio_Slot& seat : panel.studio_slot_list) {
        if (!seat.is_inite || seat.Cur_Cat) continue;
        panel.Selecton_slot_item(seat.index);
        const std::vector<Cat_Control*> cats = Offered_Idle(panel);
        // The youngest: the most life left; on a tie the first in the roster.
        const auto youngest = std::max_element(cats.begin(), cats.end(), [](const Cat_Control* a, const Cat_Control* b) {
            return a->Data.Get_Add_life() < b->Data.Get_Add_life();
        });
        if (youngest == cats.end()) return;
        panel.Complite_Selecton(*youngest);
    }
}

void Feed_Seats(Teach_Panel& panel) {
    for (Studio_Slot& seat : panel.studio_slot_list) {
        if (!seat.Cur_Cat || seat.mater_slot.on_Fire) continue;
        const auto can = std::find_if(cans_by_price.begin(), cans_by_price.end(),
                                      [&panel](Material_type kind) { return panel.Has_Can(kind); });
        if (can == cans_by_price.end()) return;
        seat.mater_slot.Click_Slot();
        panel.Complite_selecton_material(*can);
    }
}

}  // namespace

void Autoplay_Teach() {
    const UI_Manager* ui = UI_Manager::Instance();
    auto* panel = ui ? ui->Get_panel<Teach_Panel>(Panel_name::Teach) : nullptr;
    const Game_Manager* game = Game_Manager::Instance();
    if (!panel || !panel->is_inite || !game) return;
    // With every cat busy there is nobody to send, and no slot is worth tapping.
    if (std::none_of(game->All_Cat.begin(), game->All_Cat.end(),
                     [](const Cat_Control* cat) { return cat->Cur_State == Cat_State_type::Idle; }))
        return;
    const bool cans_in_stock = std::any_of(cans_by_price.begin(), cans_by_price.end(),
                                           [panel](Material_type kind) { return panel->Has_Can(kind); });
    if (!cans_in_stock) return;
    Staff_Teacher(*panel);
    Staff_Seats(*panel);
    Feed_Seats(*panel);
}
