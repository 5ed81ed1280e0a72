#pragma once
// One piece of work a room asked for: what to do, which kind of work a cat must
// accept to take it, between which rooms or from which point, and for which item.
// Records are recycled by the task manager; the cat in charge holds a pointer.
#include <cstdint>
#include <functional>

#include "colony/Material_Data.h"
#include "colony/Task_Type.h"
#include "colony/Work_Type.h"
#include "platform/math.h"

class Room_Base;
class Cat_Control;

class Task_data {
public:
    int priority = 0;
    Task_Type type = Task_Type::Unload_Item;
    Work_Type need_work_type = Work_Type::Null;
    Room_Base* Start_Room = nullptr;
    Room_Base* Target_Room = nullptr;
    Cat_Control* take_cat = nullptr;
    platform::Vec3 Start_point;
    platform::Vec3 Target_point;
    Material_Data material_data;
    int64_t Egg_Code = -1;
    bool is_Complite = false;
    bool on_Run = false;
    bool ON_Back = false;
    bool event_task = false;
    int Complite_Count = 0;
    int item_level_number = 0;
    std::function<void(Material_type)> Complite_action;

    // The task's item leaves its start: a loose item is lifted off the floor, a
    // fetched unit is taken out of the start room.
    void Start_Room_Inter();
    // The task's end at the target room: a worker or student joins it, a carried
    // unit is handed in. Always true.
    bool Target_Room_Exter(Cat_Control* cat);
    void Set_Take_Cat(Cat_Control* cat) { take_cat = cat; }
};
