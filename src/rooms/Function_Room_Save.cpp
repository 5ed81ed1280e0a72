// The workshop's part of the save, kept by its first line's room: one entry per
// open line (recipe, progress, delivered inputs, order, shelf) and the energy.
#include <algorithm>
#include <string>

#include "colony/Colony_Driver.h"
#include "core/AchiveData.h"
#include "data/Formula_Data_Table.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "rooms/Function_Room.h"
#include "rooms/Room_storage_point.h"

namespace {

// A saved recipe is taken only when the table still has it, so a save cannot hand a
// line a recipe that no row allows.
bool Known_Recipe(const Formula_Data_Table& table, const Formula_Data& recipe) {
    for (const Formula_Data& row : table.Target_formula_Data_List)
        if (row == recipe) return true;
    for (const UnFormula_Data& row : table.Untarget_formula_Data_List)
        for (const Need_Material_data& alternative : row.need_Material_Datas)
            if (row.Choose(alternative) == recipe) return true;
    return false;
}

Material_Count Slot_Record(const Function_Room& room, size_t input) {
    if (!room.formula_data || input >= room.formula_data->need_Material.size()) return {};
    const Material_type kind = room.formula_data->need_Material[input].material_Type;
    return {Function_Room::Count_Of(room.Had_Material_count, kind), game_tables().material.Get_Material_data(kind)};
}

}  // namespace

void Function_Room::Write_Save(Function_Save_Dat& record) const {
    Room_Base::Write_Save(record);
    record.Storage_stacl.clear();
    record.formula_Datas.clear();
    record.Creat_line_Data_s.clear();
    // One entry per available line, an empty recipe for a line without one, so that
    // entry k is always line k.
    for (size_t k = 0; k < workshop_lines.size(); ++k) {
        const Function_Room* room = workshop_lines[k];
        if (!room || !Line_Open(k)) continue;
        if (room->storage)
            record.Storage_stacl.insert(record.Storage_stacl.end(), room->storage->Material_list.begin(),
                                        room->storage->Material_list.end());
        record.formula_Datas.push_back(room->formula_data.value_or(Formula_Data{}));
        Functrion_Line_Data data;
        data.Creat_slider = room->Progress();
        data.Creat_Count = room->Order_Count();
        data.slot_1 = Slot_Record(*room, 0);
        data.slot_2 = Slot_Record(*room, 1);
        if (room->storage) data.Line_storage = room->storage->Material_list;
        record.Creat_line_Data_s.push_back(data);
    }
    if (first_line) {
        record.Fuction_Time = std::max(0.0f, first_line->energy.Room_Function_time);
        record.Cur_material_Count = first_line->energy.Cur_material_count;
    }
}

void Function_Room::Read_Save(const Function_Save_Dat& saved) {
    const Formula_Data_Table& table = recipes ? *recipes : game_tables().formula;
    for (size_t k = 0; k < saved.formula_Datas.size() && k < workshop_lines.size(); ++k) {
        const Formula_Data& recipe = saved.formula_Datas[k];
        Function_Room* room = workshop_lines[k];
        if (recipe.Spawn_Material == Material_type::Null || !room || !Line_Open(k)) continue;
        if (!Known_Recipe(table, recipe)) {
            platform::log_error("AchiveData: function_room.formula_Datas[" + std::to_string(k) +
                                "]: not a recipe of Formula_Data_Table.json");
            continue;
        }
        room->Change_Recipe(recipe);
        if (k >= saved.Creat_line_Data_s.size()) continue;
        const Functrion_Line_Data& data = saved.Creat_line_Data_s[k];
        const float fraction = data.Creat_slider >= 0 ? std::min(data.Creat_slider, 1.0f) : 0.0f;
        room->Work_Process = fraction * recipe.Spawn_Time;
        for (const Material_Count& slot : {data.slot_1, data.slot_2})
            if (slot.Material.material_Type != Material_type::Null)
                room->Restore_Delivered(slot.Material.material_Type, slot.Count);
        room->Set_Order(data.Creat_Count);
    }
    // Each line's shelf back on its line. Older files list every shelf in one: those
    // go on the first line's. What a shelf cannot hold waits beside its line.
    const bool per_line = std::any_of(saved.Creat_line_Data_s.begin(), saved.Creat_line_Data_s.end(),
                                      [](const Functrion_Line_Data& data) { return !data.Line_storage.empty(); });
    if (!per_line) {
        Restore_Shelf(workshop_lines[0], saved.Storage_stacl);
        return;
    }
    for (size_t k = 0; k < saved.Creat_line_Data_s.size(); ++k) {
        Function_Room* room = k < workshop_lines.size() && Line_Open(k) ? workshop_lines[k] : nullptr;
        Restore_Shelf(room ? room : workshop_lines[0], saved.Creat_line_Data_s[k].Line_storage);
    }
}

void Function_Room::Restore_Shelf(Function_Room* room, const std::vector<Material_Data>& items) {
    if (!room) return;
    for (const Material_Data& item : items)
        if (!room->storage || room->storage->Add_Matiral(item))
            if (auto* driver = Colony_Driver::Current())
                driver->Spawn_abanden_Item(item, room->Inter_Position(), room->Cur_level_number);
}
