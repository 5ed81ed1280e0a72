#pragma once
// What every room shares, as far as the cats reach it: where haulers and workers
// stand, its deck and state, its workers, its output shelf, and the operations a
// cat calls when it arrives, leaves, delivers or takes items.
#include <vector>

#include "colony/Material_Data.h"
#include "platform/scene.h"
#include "rooms/Room_types.h"

class Cat_Control;

// A room's output shelf.
class Room_storage_point : public platform::Behaviour {
public:
    std::vector<Material_Data> Material_list;
};

class Room_Base : public platform::Behaviour {
public:
    Room_state_type Cur_Room_state = Room_state_type::stop_state;
    Room_name rom_name = Room_name::资源转换;
    int Max_Worker_Count = 0;
    Room_storage_point* storage = nullptr;
    platform::Game_Object* Work_Point = nullptr;
    platform::Game_Object* inter_Point = nullptr;
    int need_work_task = 0;
    std::vector<Cat_Control*> Cur_work_list;
    int Cur_level_number = 1;

    virtual bool Inter_Action(std::vector<Material_Data>& items) = 0;
    virtual bool Inter_Action(const Material_Data& item) = 0;
    virtual bool Exter_Action(std::vector<Material_Data>& items, float Weight) = 0;
    virtual bool Exter_Action(const Material_Data& item) = 0;
    virtual void Join_Action(Cat_Control* cat) = 0;
    virtual void Level_Work_Cat(Cat_Control* cat) = 0;
    virtual void Cancel_Number_Count(const Material_Data& item) = 0;
    // Recomputes the work speed from the workers present.
    virtual void Update_Function_promote() = 0;
};
