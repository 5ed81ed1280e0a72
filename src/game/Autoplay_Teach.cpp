#include "game/Autoplay_Teach.h"

#include <algorithm>
#include <array>
#include <vector>

#include "colony/Cat_Control.h"
#include "game/Game_Manager.h"
#include "rooms/Room_Manager.h"
#include "rooms/Teach_Panel.h"
#include "rooms/Teach_Room.h"
#include "ui/UI_Manager.h"

namespace {

// Cheapest first: the better cans are worth more in battle.
constexpr std::array<Material_type, 4> cans_by_price{Material_type::素罐头, Material_type::肉罐头,
                                                     Material_type::铁罐头, Material_type::超级罐头};

float Experience(const Cat_Control& cat) { return static_cast<float>(cat.Data.Cur_lv) * 600 + cat.Data.Cur_Exp; }

// Idle cats that may take the place, in roster order, as the panel offers them.
std::vector<Cat_Control*> Offered_Idle(const Teach_Room& room, const Game_Manager& game, bool as_teacher) {
    std::vector<Cat_Control*> cats;
    for (Cat_Control* cat : game.All_Cat)
        if (room.May_Take(*cat, as_teacher) && cat->Cur_State == Cat_State_type::Idle && !cat->Data.lv_Max)
            cats.push_back(cat);
    return cats;
}

void Staff_Teacher(const Teach_Room& room, Teach_Panel& panel, const Game_Manager& game) {
    if (room.Teach_Cat) return;
    panel.Selecton_slot_item(-1);
    const std::vector<Cat_Control*> cats = Offered_Idle(room, game, true);
    // The most experienced; on a tie the first in the roster.
    const auto best = std::max_element(cats.begin(), cats.end(), [](const Cat_Control* a, const Cat_Control* b) {
        return Experience(*a) < Experience(*b);
    });
    if (best != cats.end()) panel.Complite_Selecton(*best);
}

void Staff_Seats(const Teach_Room& room, Teach_Panel& panel, const Game_Manager& game) {
    for (const Teach_Seat& seat : room.lesson.seats) {
        if (!seat.is_inite || seat.Cur_Cat) continue;
        panel.Selecton_slot_item(seat.index);
        const std::vector<Cat_Control*> cats = Offered_Idle(room, game, false);
        // The youngest: the most life left; on a tie the first in the roster.
        const auto youngest = std::max_element(cats.begin(), cats.end(), [](const Cat_Control* a, const Cat_Control* b) {
            return a->Data.Get_Add_life() < b->Data.Get_Add_life();
        });
        if (youngest == cats.end()) return;
        panel.Complite_Selecton(*youngest);
    }
}

void Feed_Seats(const Teach_Room& room, Teach_Panel& panel) {
    for (const Teach_Seat& seat : room.lesson.seats) {
        if (!seat.Cur_Cat || seat.on_Fire) continue;
        const auto can = std::find_if(cans_by_price.begin(), cans_by_price.end(),
                                      [&room](Material_type kind) { return room.Has_Can(kind); });
        if (can == cans_by_price.end()) return;
        panel.studio_slot_list[static_cast<size_t>(seat.index)].mater_slot.Click_Slot();
        panel.Complite_selecton_material(*can);
    }
}

}  // namespace

// Who teaches, who learns and what each eats is read from the room and the stock;
// the window's slots, list and can picker are only pressed.
void Autoplay_Teach() {
    const UI_Manager* ui = UI_Manager::Instance();
    const Room_Manager* rooms = Room_Manager::Instance();
    auto* panel = ui ? ui->Get_panel<Teach_Panel>(Panel_name::Teach) : nullptr;
    const Teach_Room* room = rooms ? rooms->Get_Room<Teach_Room>(Room_name::训练室) : nullptr;
    const Game_Manager* game = Game_Manager::Instance();
    if (!panel || !panel->is_inite || !room || !game) return;
    // With every cat busy there is nobody to send, and no slot is worth tapping.
    if (std::none_of(game->All_Cat.begin(), game->All_Cat.end(),
                     [](const Cat_Control* cat) { return cat->Cur_State == Cat_State_type::Idle; }))
        return;
    const bool cans_in_stock = std::any_of(cans_by_price.begin(), cans_by_price.end(),
                                           [room](Material_type kind) { return room->Has_Can(kind); });
    if (!cans_in_stock) return;
    Staff_Teacher(*room, *panel, *game);
    Staff_Seats(*room, *panel, *game);
    Feed_Seats(*room, *panel);
}
