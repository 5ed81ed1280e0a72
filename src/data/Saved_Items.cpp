/*
 * Brings the item units held across a loaded save back in line with the item table: storage, loose
 * items, bodies, room shelves, eggs and production lines. Each unit goes through Follow, which
 * replaces it with its kind's row. Only the main storage is merged afterwards.
 */
#include "data/Saved_Items.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/AchiveData.h"
#include "core/Archive_Ranges.h"
#include "data/Material_Data_Table.h"

namespace {

// A kind the table has no row for keeps the fields it was saved with.
void Follow(Material_Data& unit, const Material_Data_Table& table) {
    Material_Data row = table.Get_Material_data(unit.material_Type);
    if (row.material_Type != unit.material_Type) return;
    // The row is a copy, so the two fields that belong to the unit itself are put into it before
    // it overwrites the unit whole.
    row.Item_Code = unit.Item_Code;
    row.enemy_type = unit.enemy_type;
    unit = row;
}

void Follow(std::vector<Material_Data>& units, const Material_Data_Table& table) {
    for (Material_Data& unit : units) Follow(unit, table);
}

// Stacks of one record count as one, in the first one's place; the stock would
// otherwise keep only the last stack's count.
void Merge_Stacks(std::vector<Material_Count>& stacks) {
    std::vector<Material_Count> merged;
    for (const Material_Count& stack : stacks) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const Material_Count& m) { return m.Material == stack.Material; });
        if (same == merged.end()) {
            merged.push_back(stack);
            continue;
        }
        // Added in 64 bits because two large counts can pass the 32-bit limit: 2000000000 twice is
        // 4000000000. The cap then brings the sum back into range, and units above it are dropped.
        const int64_t sum = int64_t{same->Count} + stack.Count;
        same->Count = static_cast<int32_t>(std::min<int64_t>(sum, save_range::max_count));
    }
    stacks = std::move(merged);
}

}  // namespace

void Follow_Item_Table(AchiveData& archive, const Material_Data_Table& table) {
    for (Material_Count& stack : archive.Storage_stack) Follow(stack.Material, table);
    // Has to come after the refresh: two stacks of one kind saved at different weights can compare
    // equal only once both carry the table's row.
    Merge_Stacks(archive.Storage_stack);
    for (Abanden_point& loose : archive.All_Abanden_list) Follow(loose.Material, table);
    for (DeadBody_Base& body : archive.Game_all_dead_body) Follow(body.material, table);
    Follow(archive.Reserch_room.DeadBody.material, table);
    for (Room_Save_Dat* room : std::initializer_list<Room_Save_Dat*>{
             &archive.incubate_room, &archive.Reserch_room, &archive.creat_room, &archive.function_room,
             &archive.teach_room, &archive.sleep_room, &archive.Command_room})
        Follow(room->Storage_stacl, table);
    Follow(archive.incubate_room.Egg_list, table);
    for (Functrion_Line_Data& line : archive.function_room.Creat_line_Data_s) {
        Follow(line.slot_1.Material, table);
        Follow(line.slot_2.Material, table);
        Follow(line.Line_storage, table);
    }
}
