/*
 * Prices a room's next level against the stock and carries the upgrade out. Confirm_Upgrade builds
 * a fresh offer through Upgrade_Offer_For instead of taking one from its caller, so it decides on
 * current counts. Payment leaves through the storage room, which keeps stock and display in step.
 */
#include "rooms/Room_Upgrade.h"

#include <algorithm>

#include "colony/Storage_Manager.h"
#include "data/Game_Tables.h"
#include "rooms/Room_Manager.h"
#include "rooms/Storage_Room.h"

bool Upgrade_Offer::affordable() const {
    return std::all_of(costs.begin(), costs.end(), [](const Upgrade_Cost& cost) { return cost.covered(); });
}

std::optional<Upgrade_Offer> Upgrade_Offer_For(Room_name kind, int level) {
    auto* rooms = Room_Manager::Instance();
    auto* stock = Storage_Manager::Instance();
    // Only a level of 1 or less can rise: level 1 looks up row 2, level 2 is refused before the
    // table is asked.
    if (!rooms || !stock || level > 1 || !rooms->Get_Room<Room_Base>(kind)) return std::nullopt;
    const Room_Data* next = rooms->room_data_table.Find_Room_Data(level + 1, kind);
    if (!next) return std::nullopt;
    Upgrade_Offer offer{*next, {}};
    for (const auto& [type, need] : {std::pair{Material_type::类金属, next->Iron_count},
                                     std::pair{Material_type::珍质, next->diadamage_count}}) {
        // A free material adds no entry; with no entries at all, affordable() is true.
        if (need <= 0) continue;
        const Material_Data item = game_tables().material.Get_Material_data(type);
        offer.costs.push_back({item, need, stock->Count_Of(item)});
    }
    return offer;
}

bool Confirm_Upgrade(Room_name kind, int level) {
    const std::optional<Upgrade_Offer> offer = Upgrade_Offer_For(kind, level);
    if (!offer || !offer->affordable()) return false;
    auto* stock = Storage_Manager::Instance();
    Storage_Room* store = stock->Get_storage_Room();
    // Checked before the level-up, so a refusal here leaves the room unchanged.
    if (!store) return false;
    Room_Manager::Instance()->Get_Room<Room_Base>(kind)->Up_Room_Level(offer->next);
    // Take_Out removes one unit per call, so a need of 3 takes three calls.
    for (const Upgrade_Cost& cost : offer->costs)
        for (int i = 0; i < cost.need; ++i) store->Take_Out(cost.item);
    return true;
}
