#pragma once
// The level table of the rooms: one row per room kind and level, read once from
// assets/Data/Room_Data_Table.json. Rows describe a level; rooms copy what their
// rules change and keep the row itself as their current level.
#include <string>
#include <vector>

#include "core/Material_type.h"
#include "core/Work_Type.h"
#include "core/Room_types.h"

class Json_Reader;

struct Room_Data {
    Room_name room_name = Room_name::资源转换;
    int Level = 0;
    int Need_Worker_Count = 0;
    int Max_Worker_Count = 0;
    int Temp_storage = 0;
    float Other_value = 0;
    float Max_Work_slider = 0;
    Material_type Need_Material_type = Material_type::Null;
    Ability_Tpye Promote_Ability = Ability_Tpye::Null;
    Work_Type Need_work_type = Work_Type::Null;
    int Iron_count = 0;
    int diadamage_count = 0;
    std::string descrip;

    friend bool operator==(const Room_Data&, const Room_Data&) = default;
};

struct Room_Data_Table {
    static constexpr const char* file_name = "Room_Data_Table.json";
    static constexpr int level_count = 3;

    std::vector<Room_Data> room_data_lv_1;
    std::vector<Room_Data> room_data_lv_2;
    std::vector<Room_Data> room_data_lv_3;
    float veragee_effect = 0;
    float Battary_effect = 0;
    float Oil_effect = 0;

    // The all-zero record when the level or the kind has no row.
    Room_Data Get_Room_Data(int level, Room_name name) const;
    // None when the level or the kind has no row: an upgrade needs a real next level.
    const Room_Data* Find_Room_Data(int level, Room_name name) const;
};

// Three lists of one row per kind, each row's Level its list's index, worker counts
// that a room can meet, and a production shelf with room for a whole cycle.
void read_table(const Json_Reader& root, Room_Data_Table& table);
