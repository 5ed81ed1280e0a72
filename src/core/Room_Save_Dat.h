#pragma once
// The saved rooms: one base record that every room writes, and the records of the
// room kinds that keep more. Derived records keep the base fields first, as the
// file lists them.
#include <cstdint>
#include <vector>

#include "core/Material_Data.h"
#include "core/DeadBody_Base.h"
#include "core/Gene_Egg_Base.h"
#include "core/Formula_Data.h"

struct Room_Save_Dat {
    int32_t Cur_level = 0;
    float Fuction_Time = 0;
    float Creat_slider = 0;
    int32_t Cur_material_Count = 0;
    std::vector<Material_Data> Storage_stacl;  // the room's own shelf
};

struct Function_Save_Dat : Room_Save_Dat {
    std::vector<Formula_Data> formula_Datas;
    std::vector<Functrion_Line_Data> Creat_line_Data_s;
};

// A body or gene egg whose code is 0 stands for "none in the lab".
struct Reserch_Save_Data : Room_Save_Dat {
    DeadBody_Base DeadBody;
    float deadbody_slider = 0;
    Gene_Egg_Base Gene_Egg;
    float Gene_Egg_slider = 0;
};

// Entry k of the food lists is seat k. The class is kept as places in the saved
// roster (All_Cat_Data), -1 for an empty slot.
struct Teach_Save_Data : Room_Save_Dat {
    std::vector<Material_type> Food_Types;
    std::vector<float> Food_Had_time;
    int32_t Teacher_Cat = -1;
    std::vector<int32_t> Student_Cats;  // one per open seat
};

struct Incubate_Save_room : Room_Save_Dat {
    std::vector<Material_Data> Egg_list;
};

struct Creat_Save_Data : Room_Save_Dat {
    float verage_process = 0;
    float battary_process = 0;
    float oil_process = 0;
};
