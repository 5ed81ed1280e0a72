// The hatchery decision: every free incubator slot gets the oldest egg that lies
// in storage, picked as a player picks it: the slot, then the egg, then the button.
// A slot that waits too long for its egg is tapped and picked for again.
// What is free and what lies where is read from the room and the stock; the
// windows are only pressed.
#include "colony/Storage_Manager.h"
#include "core/Egg_Base.h"
#include "game/Autoplay_Hatchery.h"
#include "game/Game_Manager.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Incubate_panel.h"
#include "rooms/Room_Manager.h"
#include "rooms/Storage_panel.h"
#include "ui/UI_Manager.h"

namespace {

// The storage window's slot of the oldest egg lying in storage (its unit there,
// unpromised) that no incubator has. Eggs are listed in the order they were conceived.
Slot_Base* Oldest_Offered_Egg(const Storage_panel& storage, const Incubate_Room& room, const Storage_Manager& stock) {
    for (const auto& egg : stock.Game_All_Egg) {
        const Material_Data* unit = stock.Stored_Egg_Unit(egg->HashCode);
        if (!unit || room.Holds_Egg(egg->HashCode)) continue;
        if (Slot_Base* slot = storage.Slot_Of(*unit)) return slot;
    }
    return nullptr;
}

}  // namespace

void Autoplay_Hatchery::Step() {
    const UI_Manager* ui = UI_Manager::Instance();
    const Room_Manager* rooms = Room_Manager::Instance();
    const Storage_Manager* stock = Storage_Manager::Instance();
    const Game_Manager* game = Game_Manager::Instance();
    if (!ui || !rooms || !stock || !game) return;
    const Incubate_Room* room = rooms->Get_Room<Incubate_Room>(Room_name::孵化室);
    auto* hatchery = ui->Get_panel<Incubate_panel>(Panel_name::Incubate);
    auto* storage = ui->Get_panel<Storage_panel>(Panel_name::Storage);
    if (!room || !hatchery || !storage) return;
    for (int i = 0; i < room->Max_Incubate_Count; ++i) {
        double& since = waiting_since_[static_cast<size_t>(i)];
        const bool waiting = room->Slot_Waiting(i) && !room->egg_modle[static_cast<size_t>(i)].had_egg;
        if (!waiting) since = -1;
        else if (since < 0) since = game->Cur_Game_time;
        // A slot whose egg has not come for long is tapped like a free one: it is chosen anew.
        const bool stale = waiting && game->Cur_Game_time - since >= patience;
        if (!room->Slot_Free(i) && !stale) continue;
        Slot_Base* egg = Oldest_Offered_Egg(*storage, *room, *stock);
        if (!egg) return;
        since = -1;
        hatchery->Click_Slot(i);
        if (!storage->Picking_Egg()) continue;
        egg->Set_Selecton_Item();
        storage->Open_up_level_panel();
    }
}
