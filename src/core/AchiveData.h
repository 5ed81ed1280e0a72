#pragma once
// The root record of the save: the whole colony in one value. Copies are deep,
// so every part of the game can take its own copy and change it freely.
#include <cstdint>
#include <vector>

#include "core/Material_Data.h"
#include "core/Cat_Save_Data.h"
#include "core/Event_save_data.h"
#include "core/Room_Save_Dat.h"
#include "core/DeadBody_Base.h"
#include "core/Gene_Data.h"
#include "core/Gene_Egg_Base.h"
#include "platform/math.h"
#include "core/Egg_Base.h"
#include "core/Ship_Data.h"

struct AchiveData {
    float Bgm_Volume = 1;
    float Sxf_Volume = 1;
    bool is_dianzhang = false;
    bool Complite_teach = false;
    Event_save_data event_save;
    double Game_time = 0;  // double: a float clock stops advancing after days of play
    double last_time_clip = 0;
    std::vector<Material_Count> Storage_stack;
    std::vector<Abanden_point> All_Abanden_list;
    std::vector<Gene_Data_Count> gene_Data_Counts;
    std::vector<Egg_Base> Game_all_egg;
    std::vector<DeadBody_Base> Game_all_dead_body;
    std::vector<Gene_Egg_Base> Game_all_gene_egg;
    std::vector<Cat_Save_Data> All_Cat_Data;
    Incubate_Save_room incubate_room;
    Reserch_Save_Data Reserch_room;
    Creat_Save_Data creat_room;
    Function_Save_Dat function_room;
    Teach_Save_Data teach_room;
    Room_Save_Dat sleep_room;
    Room_Save_Dat Command_room;
    int32_t Storage_level = 0;
    bool Had_Shop_AchiData = false;  // the colony has been saved at least once
    std::vector<Ship_Data> All_Ship_Data;
    platform::Vec2 Cur_Ship_point;
    Fly_Order_Save_Data Fly_order;  // the flight under way
    // Eggs the rest room conceived while egg storage was full: on its shelf, not yet
    // in Game_all_egg, so their genes and looks would have no other record.
    std::vector<Egg_Base> sleep_room_eggs;
    // Game seconds between saves made without asking; 0 or less turns them off.
    float Autosave_gap = default_autosave_gap;

    static constexpr float default_autosave_gap = 180;
};
