#pragma once
// What cats and tasks need of a room: where to stand, how it takes and gives items,
// who works there. Rooms sit above the colony and their base derives from this, so
// the colony reaches every room without including one.
#include <cstdint>
#include <vector>

#include "core/Material_Data.h"
#include "core/Room_types.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene.h"

class Cat_Control;

class Task_Room : public platform::Behaviour {
public:
    Room_state_type Cur_Room_state = Room_state_type::stop_state;
    int Max_Worker_Count = 0;
    platform::Game_Object* Work_Point = nullptr;   // where workers and students stand
    platform::Game_Object* inter_Point = nullptr;  // where haulers pick up and drop
    int need_work_task = 0;
    std::vector<platform::Handle<Cat_Control>> Cur_work_list;
    int Cur_level_number = 1;

    virtual bool Inter_Action(const std::vector<Material_Data>& items) = 0;
    virtual bool Inter_Action(const Material_Data& item) = 0;
    virtual bool Exter_Action(std::vector<Material_Data>& taken, float Weight) = 0;
    virtual bool Exter_Action(const Material_Data& item) = 0;
    virtual void Join_Action(Cat_Control* cat) = 0;
    virtual void Level_Work_Cat(Cat_Control* cat) = 0;
    virtual void Cancel_Number_Count(const Material_Data& item) = 0;
    // True while the room's output shelf holds something to carry away.
    virtual bool Output_Waiting() const = 0;
    // Units the room holds: its output shelf, its input, lines and seats.
    virtual int64_t Units_Inside() const { return 0; }

    platform::Vec3 Work_Position() const { return Work_Point ? Work_Point->position() : platform::Vec3{}; }
    platform::Vec3 Inter_Position() const { return inter_Point ? inter_Point->position() : platform::Vec3{}; }
};
