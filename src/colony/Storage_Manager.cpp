/*
 * Keeps the colony's stock as counts per record and moves single units between available and
 * promised. Lock_Material_type takes a unit out of Had_Material_Count and puts it in
 * Lock_Material; from there Get_out_Material removes it for good or Unlock_Material_type puts it
 * back, so a lock has to come first. Available egg units are also listed in Storage_Egg, while the
 * egg objects are kept in Game_All_Egg and found by code through egg_by_code_. Arrivals, releases
 * and withdrawals end with Announce.
 */
#include "colony/Storage_Manager.h"

#include <algorithm>
#include <string>

#include "core/AchiveData.h"
#include "core/Archive_Ranges.h"
#include "colony/Unit_Ledger.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "platform/log.h"

namespace {

bool Is_Egg(const Material_Data& item) { return item.material_Type == Material_type::卵; }

std::string Item_Text(const Material_Data& item) {
    return std::string("(") + enum_name(item.material_Type) + ", " + std::to_string(item.Weight) + ", " +
           std::to_string(item.Item_Code) + ", " + std::to_string(item.enemy_type) + ")";
}

// Stock counts stop at the save's bound instead of overflowing; a unit past it is lost.
int Count_Up(int& count) {
    if (count < save_range::max_count) ++count;
    else Unit_Ledger::Note(Unit_Change::loss);
    return count;
}

// Takes out the first equal record only, so of two equal units one stays listed. False means that
// nothing was removed.
bool Remove_One(std::vector<Material_Data>& list, const Material_Data& item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

// A room that has pushed no limits gets the defaults: not full, and an egg limit of 0.
Storage_Limits Storage_Manager::Limits_Of(const Storage_Room* room) const {
    auto found = storage_limits_.find(room);
    return found == storage_limits_.end() ? Storage_Limits{} : found->second;
}

bool Storage_Manager::Check_Storage_Max() {
    // all_of is true for an empty list, so a colony without a storage room counts as full. A
    // single room that is not full makes the result false.
    IS_Max = std::all_of(all_storage.begin(), all_storage.end(),
                         [this](const Storage_Room* room) { return Limits_Of(room).All_Max; });
    return IS_Max;
}

bool Storage_Manager::Get_Egg_IS_MAX() const {
    // The first storage room's limit is held against the whole egg list. Without a pushed limit
    // the default applies, and 0 >= 0 already answers full.
    return static_cast<int>(Game_All_Egg.size()) >= Limits_Of(Get_storage_Room()).Max_Egg_Count;
}

void Storage_Manager::Announce(Material_type kind) {
    // The event carries the kind but no count, so callers change the stock first; a listener that
    // then asks for the count reads the new one.
    EventManager::instatnce().InvokEvent<Material_type>("Check_Storage_Size", kind);
}

bool Storage_Manager::Check_Had_Material_type(const Material_Data& item) const { return Count_Of(item) > 0; }

int Storage_Manager::Count_Of(const Material_Data& item) const {
    auto found = Had_Material_Count.find(item);
    return found == Had_Material_Count.end() ? 0 : found->second;
}

void Storage_Manager::Lock_Material_type(const Material_Data& item) {
    auto found = Had_Material_Count.find(item);
    if (found == Had_Material_Count.end()) {
        platform::log_error("无法锁定对应物资" + Item_Text(item));
        return;
    }
    // A record stays in the map after its last unit is locked, so finding it does not prove there
    // is stock. This test keeps the count from going below 0.
    if (found->second <= 0) {
        platform::log_error("物资数量" + std::to_string(found->second));
        return;
    }
    --found->second;
    if (Is_Egg(item)) {
        if (Remove_One(Storage_Egg, item)) Lock_Material.push_back(item);
    } else {
        Lock_Material.push_back(item);
    }
}

void Storage_Manager::Unlock_Material_type(const Material_Data& item) {
    // The count goes up only for a record found in Lock_Material, so releases of a record cannot
    // outnumber its locks.
    if (!Remove_One(Lock_Material, item)) {
        platform::log_error("解锁失败,没有锁定该物资");
        return;
    }
    Count_Up(Had_Material_Count[item]);
    if (Is_Egg(item)) Storage_Egg.push_back(item);
    // The unit is available again: a room that waits for it must hear so.
    Announce(item.material_Type);
}

void Storage_Manager::Set_New_Material(const Material_Data& item, int count) {
    int& held = Had_Material_Count[item];
    // Sets the count instead of adding to it: with 5 held, a call with 3 leaves 3, and a negative
    // count becomes 0. Neither the slot hook nor Stored_Hook is called, unlike in
    // Add_New_Material.
    held = std::clamp(count, 0, save_range::max_count);
    if (Is_Egg(item)) Storage_Egg.push_back(item);
    Check_Storage_Max();
    Announce(item.material_Type);
}

void Storage_Manager::Add_New_Material(const Material_Data& item) {
    // A record seen for the first time starts at 0 in the map and becomes 1 here.
    const int count = Count_Up(Had_Material_Count[item]);
    if (Is_Egg(item)) Storage_Egg.push_back(item);
    Check_Storage_Max();
    if (panel.Update_Slot_Count) panel.Update_Slot_Count(item, count);
    if (Stored_Hook) Stored_Hook(item);
    Announce(item.material_Type);
}

void Storage_Manager::Get_out_Material(const Material_Data& item) {
    // Only a promised unit can leave. Its count was already lowered when it was locked, so the
    // panel is sent the count as it stands.
    if (Remove_One(Lock_Material, item)) {
        IS_Max = false;
        if (panel.Update_Slot_Count) panel.Update_Slot_Count(item, Count_Of(item));
    } else {
        platform::log_error("不存在该类型货物");
    }
    Announce(item.material_Type);
}

int Storage_Manager::Get_Material_Count(Material_type kind) const {
    // Counts the one record the table gives for this kind; units that differ from it in weight,
    // item code or enemy type are not included.
    return Count_Of(game_tables().material.Get_Material_data(kind));
}

platform::Sprite_Id Storage_Manager::Get_Material_sprite(const Material_Data& item) const {
    const auto index = static_cast<size_t>(item.material_Type);
    // The value indexes the sprite list directly, so a kind beyond the list's end must be caught
    // before the access.
    if (item.material_Type == Material_type::Null || index >= material_sprite.size()) return platform::no_sprite;
    return material_sprite[index];
}

void Storage_Manager::Get_New_Egg(std::shared_ptr<Egg_Base> egg, const Material_Data& /*item*/) {
    platform::log_info("Get_New_Egg");
    if (!egg) return;
    // Registers the egg object only; its stock unit comes in separately through Add_New_Material
    // or Set_New_Material.
    List_Egg(egg);
    if (panel.Add_New_Egg) panel.Add_New_Egg(*egg);
}

void Storage_Manager::List_Egg(std::shared_ptr<Egg_Base> egg) {
    // The index copies the pointer before the list takes it by move; afterwards egg would be null.
    // emplace keeps the first egg if a code comes twice.
    egg_by_code_.emplace(egg->HashCode, egg);
    Game_All_Egg.push_back(std::move(egg));
}

void Storage_Manager::Restore_Egg(const Egg_Base& saved) { List_Egg(Restored_Egg(saved)); }

// The pointer leads into Storage_Egg, so it must not be kept across a call that adds or removes an
// egg unit.
const Material_Data* Storage_Manager::Stored_Egg_Unit(int64_t code) const {
    for (const Material_Data& unit : Storage_Egg)
        if (unit.Item_Code == code) return &unit;
    return nullptr;
}

std::shared_ptr<Egg_Base> Storage_Manager::Egg_Of(int64_t code) const {
    auto found = egg_by_code_.find(code);
    return found == egg_by_code_.end() ? nullptr : found->second;
}

std::shared_ptr<Egg_Base> Storage_Manager::Restored_Egg(const Egg_Base& saved) {
    auto egg = std::make_shared<Egg_Base>(saved);
    egg->cat_pacage = game_tables().looks.Package_From_Ids(saved.cat_pacage);
    return egg;
}

void Storage_Manager::Remove_Egg(const Egg_Base* egg) {
    auto found = std::find_if(Game_All_Egg.begin(), Game_All_Egg.end(),
                              [egg](const std::shared_ptr<Egg_Base>& e) { return e.get() == egg; });
    if (found == Game_All_Egg.end()) return;
    Material_Data record;
    record = game_tables().material.Get_Material_data(Material_type::卵);
    // The record is filled while the egg surely exists: erasing the list entry below may release
    // the last owner, and the panel then gets the record instead of the egg.
    record.Item_Code = egg->HashCode;
    // If two eggs share a code, the index entry may belong to the other one, so it goes only when
    // it points to this egg.
    if (auto listed = egg_by_code_.find(egg->HashCode); listed != egg_by_code_.end() && listed->second.get() == egg)
        egg_by_code_.erase(listed);
    Game_All_Egg.erase(found);
    if (panel.Remove_egg) panel.Remove_egg(record);
    // Room for another egg: a rest room holding one back hears of it.
    Announce(Material_type::卵);
}

int64_t Storage_Manager::Units_Held() const {
    // Summed in 64 bits, since many records near the bound could exceed an int. Promised units are
    // added because locking took them out of the counts.
    int64_t units = static_cast<int64_t>(Lock_Material.size());
    for (const auto& [item, count] : Had_Material_Count) units += count;
    return units;
}

void Storage_Manager::Write_Save(AchiveData& archive) const {
    // A unit promised to an open fetch is still on the shelf: it is saved with the
    // rest, and the room that asked for it asks again after a reload.
    std::map<Material_Data, int, Material_Data_Less> held = Had_Material_Count;
    // Works on a copy, so the live split stays as it is: 3 available and 2 promised units of a
    // record are saved as 5.
    for (const Material_Data& item : Lock_Material) held[item] = std::min(held[item] + 1, save_range::max_count);
    archive.Storage_stack.clear();
    for (const auto& [item, count] : held)
        if (count > 0) archive.Storage_stack.push_back({count, item});
    archive.Game_all_egg.clear();
    for (const auto& egg : Game_All_Egg) archive.Game_all_egg.push_back(*egg);
    archive.Game_all_dead_body = Game_All_DeadBody;
    archive.Game_all_gene_egg = Game_All_Gene_Egg;
}

