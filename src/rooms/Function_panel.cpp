#include "rooms/Function_panel.h"

#include <algorithm>
#include <string>

#include "audio/Audio_Manager.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Colony_Driver.h"
#include "core/AchiveData.h"
#include "data/Formula_Data_Table.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "rooms/Function_Room.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Storage_Room.h"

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

void Function_panel::Set_Rooms(const std::array<Function_Room*, line_count>& rooms) {
    funct_rooms = rooms;
    Function_Room::Link_Lines(rooms);
    for (int i = 0; i < line_count; ++i) {
        Creat_Line& row = creat_Lines[static_cast<size_t>(i)];
        row.Slot_number = i;
        row.Owner = this;
        row.room = funct_rooms[static_cast<size_t>(i)];
        if (Function_Room* room = funct_rooms[static_cast<size_t>(i)]) {
            room->line = &row;
            room->Control_panel = this;
        }
    }
}

void Function_panel::Unlock_Line(int index, int level, bool from_archive, const AchiveData* archive) {
    Creat_Line& row = creat_Lines[static_cast<size_t>(index)];
    Function_Room* room = funct_rooms[static_cast<size_t>(index)];
    row.Set_Unlock(true);
    if (!room) return;
    const bool was_off = !room->object().active_self();
    room->object().set_active(true);
    // The registered line came up with the other rooms; the others come up here.
    if (index > 0 && from_archive && archive) room->Inite_Room_Data(*archive);
    if (index > 0 && !from_archive && was_off) room->Inite_Room_Data(level);
    room->line = &row;
    room->Control_panel = this;
}

void Function_panel::Inite_panel(const AchiveData& archive) {
    Panel_Base::Inite_panel(archive);
    room_level = std::clamp(room_level, 0, line_count - 1);
    if (!recipes) recipes = &game_tables().formula;
    product_Selecton_Panel.Build_List(*recipes);
    Build_Chooser_Entries();
    for (int i = 0; i < line_count; ++i) {
        creat_Lines[static_cast<size_t>(i)].inite_action();
        if (i <= room_level) {
            Unlock_Line(i, room_level, true, &archive);
        } else {
            creat_Lines[static_cast<size_t>(i)].Set_Unlock(false);
            if (Function_Room* room = funct_rooms[static_cast<size_t>(i)]) room->object().set_active(false);
        }
    }
    const Function_Save_Dat& saved = archive.function_room;
    Read_Save(saved);
    Show_Energy();
}

void Function_panel::Read_Save(const Function_Save_Dat& saved) {
    for (size_t k = 0; k < saved.formula_Datas.size() && k < static_cast<size_t>(line_count); ++k) {
        const Formula_Data& recipe = saved.formula_Datas[k];
        Creat_Line& row = creat_Lines[k];
        Function_Room* room = funct_rooms[k];
        if (recipe.Spawn_Material == Material_type::Null || !row.unLock || !room) continue;
        if (!recipes || !Known_Recipe(*recipes, recipe)) {
            platform::log_error("AchiveData: function_room.formula_Datas[" + std::to_string(k) +
                                "]: not a recipe of Formula_Data_Table.json");
            continue;
        }
        row.Complite_selecton(recipe);
        if (k >= saved.Creat_line_Data_s.size()) continue;
        const Functrion_Line_Data& data = saved.Creat_line_Data_s[k];
        const float fraction = data.Creat_slider >= 0 ? std::min(data.Creat_slider, 1.0f) : 0.0f;
        room->Work_Process = fraction * recipe.Spawn_Time;
        row.Update_Creat_slider(fraction);
        for (const Material_Count& slot : {data.slot_1, data.slot_2})
            if (slot.Material.material_Type != Material_type::Null)
                room->Restore_Delivered(slot.Material.material_Type, slot.Count);
        row.Set_Creat_Count(data.Creat_Count);
    }
    // Each line's shelf back on its line. Older files list every shelf in one: those
    // go on the first line's. What a shelf cannot hold waits beside its line.
    const bool per_line = std::any_of(saved.Creat_line_Data_s.begin(), saved.Creat_line_Data_s.end(),
                                      [](const Functrion_Line_Data& data) { return !data.Line_storage.empty(); });
    if (!per_line) {
        Restore_Shelf(funct_rooms[0], saved.Storage_stacl);
        return;
    }
    for (size_t k = 0; k < saved.Creat_line_Data_s.size(); ++k) {
        Function_Room* room = k < static_cast<size_t>(line_count) && creat_Lines[k].unLock ? funct_rooms[k] : nullptr;
        Restore_Shelf(room ? room : funct_rooms[0], saved.Creat_line_Data_s[k].Line_storage);
    }
}

void Function_panel::Restore_Shelf(Function_Room* room, const std::vector<Material_Data>& items) {
    if (!room) return;
    for (const Material_Data& item : items)
        if (!room->storage || room->storage->Add_Matiral(item))
            if (auto* driver = Colony_Driver::Current())
                driver->Spawn_abanden_Item(item, room->Inter_Position(), room->Cur_level_number);
}

void Function_panel::Write_Save(Function_Save_Dat& record) const {
    const Function_Room* first = funct_rooms[0];
    if (!first) return;
    first->Write_Save(record);
    record.Storage_stacl.clear();
    record.formula_Datas.clear();
    record.Creat_line_Data_s.clear();
    // One entry per available line, an empty recipe for a line without one, so that
    // entry k is always line k.
    for (size_t k = 0; k < static_cast<size_t>(line_count); ++k) {
        const Function_Room* room = funct_rooms[k];
        const Creat_Line& row = creat_Lines[k];
        if (!room || !row.unLock) continue;
        if (room->storage)
            record.Storage_stacl.insert(record.Storage_stacl.end(), room->storage->Material_list.begin(),
                                        room->storage->Material_list.end());
        record.formula_Datas.push_back(room->formula_data.value_or(Formula_Data{}));
        Functrion_Line_Data data;
        data.Creat_slider = room->Max_Work_slider > 0 ? room->Work_Process / room->Max_Work_slider : 0;
        data.Creat_Count = room->Order_Count();
        data.slot_1 = Slot_Record(*room, 0);
        data.slot_2 = Slot_Record(*room, 1);
        if (room->storage) data.Line_storage = room->storage->Material_list;
        record.Creat_line_Data_s.push_back(data);
    }
}

void Function_panel::Up_level_action(int32_t level) {
    Panel_Base::Up_level_action(level);
    level = std::clamp(level, 0, line_count - 1);
    const Function_Room* first = funct_rooms[0];
    for (int i = 0; i <= level; ++i) {
        Function_Room* room = funct_rooms[static_cast<size_t>(i)];
        if (!creat_Lines[static_cast<size_t>(i)].unLock) {
            Unlock_Line(i, level, false, nullptr);
        } else if (i > 0 && room && first) {
            // Lines already running take the new level's shelf without a second level-up.
            room->Take_Level(first->Data);
        }
    }
    room_level = level;
}

void Function_panel::Change_Spawn_Item(int Slot_number, const std::optional<Formula_Data>& recipe) {
    platform::log_info(std::to_string(Slot_number));
    if (Slot_number < 0 || Slot_number >= line_count) return;
    Function_Room* room = funct_rooms[static_cast<size_t>(Slot_number)];
    if (!room) return;
    room->Cancle_Action();
    room->exit_ALL_Material();
    room->Set_Creat_Formulat(recipe);
}

void Function_panel::Choose_Recipe(int Slot_number, const Formula_Data& recipe) {
    if (Slot_number < 0 || Slot_number >= line_count || !creat_Lines[static_cast<size_t>(Slot_number)].unLock)
        return;
    Audio_Manager::Play(Audio_Type::UI, "UI_物品置入");
    product_Selecton_Panel.Close();
    creat_Lines[static_cast<size_t>(Slot_number)].Complite_selecton(recipe);
}

void Function_panel::Show_Energy() {
    const Function_Room* first = funct_rooms[0];
    if (!battery_ui || !first || first->energy.Room_Function_Max_time <= 0) return;
    battery_ui->Update_Value(first->energy.Room_Function_time / first->energy.Room_Function_Max_time);
}
