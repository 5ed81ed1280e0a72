// The hatchery decision: every free incubator slot gets the oldest egg that lies
// in storage, picked as a player picks it: the slot, then the egg, then the button.
#include "colony/Storage_Manager.h"
#include "game/Autoplay_Decisions.h"
#include "rooms/Incubate_panel.h"
#include "rooms/Storage_panel.h"
#include "ui/UI_Manager.h"

namespace {

bool Slot_Free(const Egg_slot& slot) {
    return slot.root && slot.root->active_self() && !slot.Cur_Egg && !slot.Is_Selecton;
}

// The oldest egg the storage window offers: shown, and not locked away.
Slot_Base* Oldest_Offered_Egg(const Storage_panel& storage) {
    const Storage_Manager* stock = Storage_Manager::Instance();
    if (!stock) return nullptr;
    for (const auto& egg : stock->Game_All_Egg)
        for (const auto& [record, slot] : storage.slot_dict)
            if (record.material_Type == Material_type::卵 && record.Item_Code == egg->HashCode && !slot->on_lock &&
                slot->root->active_self())
                return slot;
    return nullptr;
}

}  // namespace

void Autoplay_Hatchery() {
    const UI_Manager* ui = UI_Manager::Instance();
    if (!ui) return;
    auto* hatchery = ui->Get_panel<Incubate_panel>(Panel_name::Incubate);
    auto* storage = ui->Get_panel<Storage_panel>(Panel_name::Storage);
    if (!hatchery || !storage) return;
    for (Egg_slot& slot : hatchery->slots) {
        if (!Slot_Free(slot)) continue;
        hatchery->Click_Slot(slot.index);
        if (!storage->Open_egg) continue;
        Slot_Base* egg = Oldest_Offered_Egg(*storage);
        if (!egg) {
            storage->Close_panel();
            return;
        }
        egg->Set_Selecton_Item();
        storage->Open_up_level_panel();
    }
}
