// The hatchery decision: every free incubator slot gets the oldest egg that lies
// in storage, picked as a player picks it: the slot, then the egg, then the button.
// A slot that waits too long for its egg is tapped and picked for again.
#include "colony/Storage_Manager.h"
#include "core/Egg_Base.h"
#include "game/Autoplay_Hatchery.h"
#include "game/Game_Manager.h"
#include "rooms/Incubate_panel.h"
#include "rooms/Storage_panel.h"
#include "ui/UI_Manager.h"

namespace {

bool Slot_Free(const Egg_slot& slot) {
    return slot.root && slot.root->active_self() && !slot.Cur_Egg && !slot.Is_Selecton;
}

bool Chosen_Already(const Incubate_panel& hatchery, int64_t code) {
    for (const Egg_slot& slot : hatchery.slots)
        if (slot.Selecton_code == code || (slot.Cur_Egg && slot.Cur_Egg->HashCode == code)) return true;
    return false;
}

// The oldest egg the storage window would offer: in storage (not locked) and not
// chosen for another incubator. Eggs are listed in the order they were conceived.
Slot_Base* Oldest_Offered_Egg(const Storage_panel& storage, const Incubate_panel& hatchery) {
    const Storage_Manager* stock = Storage_Manager::Instance();
    if (!stock) return nullptr;
    for (const auto& egg : stock->Game_All_Egg)
        for (const auto& [record, slot] : storage.slot_dict)
            if (record.material_Type == Material_type::卵 && record.Item_Code == egg->HashCode && !slot->on_lock &&
                !Chosen_Already(hatchery, egg->HashCode))
                return slot;
    return nullptr;
}

}  // namespace

void Autoplay_Hatchery::Step() {
    const UI_Manager* ui = UI_Manager::Instance();
    const Game_Manager* game = Game_Manager::Instance();
    if (!ui || !game) return;
    auto* hatchery = ui->Get_panel<Incubate_panel>(Panel_name::Incubate);
    auto* storage = ui->Get_panel<Storage_panel>(Panel_name::Storage);
    if (!hatchery || !storage) return;
    for (Egg_slot& slot : hatchery->slots) {
        double& since = waiting_since_[static_cast<size_t>(slot.index)];
        const bool waiting = slot.Is_Selecton && !slot.Cur_Egg;
        if (!waiting) since = -1;
        else if (since < 0) since = game->Cur_Game_time;
        // A slot whose egg has not come for long is tapped like a free one: it is chosen anew.
        const bool stale = waiting && game->Cur_Game_time - since >= patience;
        if (!Slot_Free(slot) && !stale) continue;
        Slot_Base* egg = Oldest_Offered_Egg(*storage, *hatchery);
        if (!egg) return;
        since = -1;
        hatchery->Click_Slot(slot.index);
        if (!storage->Open_egg) continue;
        egg->Set_Selecton_Item();
        storage->Open_up_level_panel();
    }
}
