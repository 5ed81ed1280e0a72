/*
 * Passes units in and out of storage, keeping two records in step: the display in storage_Point
 * and the counts in Storage_Manager. Inter_Action adds a unit to both, Exter_Action removes it
 * from both, and Set_Material_count overwrites both. Loading restores the saved lists and counts,
 * or adds the starting stock for a new colony. Where there is no Storage_Manager, only the display
 * changes.
 */
#include "rooms/Storage_Room.h"

#include "colony/Storage_Manager.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "data/Material_Data_Table.h"
#include "rooms/Room_Manager.h"

void Storage_Room::awake() {
    Room_Base::awake();
    // Done in awake so that the places exist before loading fills them and before the room's view
    // counts them.
    storage_Point.Create_Places(display_places);
}

void Storage_Room::Inite_Room_Data(const AchiveData& archive) {
    auto* rooms = Room_Manager::Instance();
    const Room_Data record =
        rooms ? rooms->room_data_table.Get_Room_Data(archive.Storage_level, Room_name::仓库) : Room_Data{};
    Init_Base(record, archive.Storage_level, 0, start_function_time);
    // Comes after Init_Base because it reads the room's Data.
    Set_Max_Egg_Count(static_cast<int>(Data.Other_value));

    auto* stock = Storage_Manager::Instance();
    if (!stock) return;
    const Material_Data_Table& items = material_Data_Table ? *material_Data_Table : game_tables().material;
    for (const Egg_Base& egg : archive.Game_all_egg) stock->Restore_Egg(egg);
    for (const DeadBody_Base& body : archive.Game_all_dead_body) stock->Game_All_DeadBody.push_back(body);
    for (const Gene_Egg_Base& gene_egg : archive.Game_all_gene_egg) stock->Game_All_Gene_Egg.push_back(gene_egg);
    for (const Material_Count& saved : archive.Storage_stack) Set_Material_count(saved.Material, saved.Count);
    // A saved colony stops here; otherwise each load would add the starting stock again.
    if (archive.Had_Shop_AchiData) return;
    for (const Need_Material_data& start : items.New_Game_Material)
        for (int i = 0; i < start.Spawn_Count; ++i) Inter_Action(items.Get_Material_data(start.material_Type));
}

void Storage_Room::Up_Room_Level(const Room_Data& record) {
    // Reads the record, not Data, which the base call below has yet to update.
    Set_Max_Egg_Count(static_cast<int>(record.Other_value));
    Room_Base::Up_Room_Level(record);
}

void Storage_Room::Set_Max_Egg_Count(int count) {
    Max_Egg_Count = count;
    if (auto* stock = Storage_Manager::Instance()) stock->Set_Storage_Limits(this, {All_Max, Max_Egg_Count});
}

// Sets an absolute count rather than adding: a count of 5 replaces whatever was there.
void Storage_Room::Set_Material_count(const Material_Data& item, int Count) {
    storage_Point.Set_Material_Count(item.material_Type, Count);
    if (auto* stock = Storage_Manager::Instance()) stock->Set_New_Material(item, Count);
}

bool Storage_Room::Inter_Action(const std::vector<Material_Data>& items) {
    for (const Material_Data& item : items) Inter_Action(item);
    return true;
}

bool Storage_Room::Inter_Action(const Material_Data& item) {
    // The display's answer is ignored: eggs and bodies are never shown, yet the stock must still
    // count them.
    storage_Point.Add_Matiral(item.material_Type);
    if (auto* stock = Storage_Manager::Instance()) stock->Add_New_Material(item);
    // Storage takes every unit: report it as taken, so that no hauler drops it again.
    return true;
}

void Storage_Room::Save_Room(AchiveData& archive) const { archive.Storage_level = Room_Level; }

bool Storage_Room::Take_Out(const Material_Data& item) {
    // The unit is promised first, because Exter_Action is the step that ends a haul and takes out
    // a promised unit.
    if (auto* stock = Storage_Manager::Instance()) stock->Lock_Material_type(item);
    return Exter_Action(item);
}

void Storage_Room::Store_Egg(std::shared_ptr<Egg_Base> egg, const Material_Data& item) {
    if (auto* stock = Storage_Manager::Instance()) stock->Get_New_Egg(std::move(egg), item);
    Inter_Action(item);
}

bool Storage_Room::Exter_Action(const Material_Data& item) {
    if (auto* stock = Storage_Manager::Instance()) stock->Get_out_Material(item);
    // The result speaks for the display alone; the stock has been told either way.
    return storage_Point.Remove_Out_Material(item.material_Type);
}
