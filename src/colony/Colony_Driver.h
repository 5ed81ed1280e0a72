#pragma once
// What cats, tasks and rooms ask of the colony scene's driver, which sits above them
// all: the cat choice of the task hand-out, loose items, the roster and the power
// switch. The driver registers itself while it lives, so these folders never
// include it.
#include <vector>

#include "core/Material_Data.h"
#include "core/Upward_Link.h"
#include "core/Work_Type.h"
#include "platform/math.h"

class Cat_Control;
class Egg_Base;

// What one walk over the roster tells the task hand-out.
struct Cat_Choice {
    Cat_Control* cat = nullptr;  // the idle cat that should take the work, or none
    int idle_count = 0;          // idle cats, whatever their priorities
    bool accepted = false;       // some cat, busy or not, accepts the work
};

class Colony_Driver : public Upward_Link<Colony_Driver> {
public:
    virtual int Get_Idle_Cat_Count() = 0;
    virtual Cat_Control* Get_Priority_Cat(Work_Type work, platform::Vec3 point) = 0;
    virtual Cat_Choice Choose_Cat(Work_Type work, platform::Vec3 point) = 0;
    // A loose item on the floor, with its task to bring it to storage.
    virtual void Spawn_abanden_Item(const Material_Data& item, platform::Vec3 point, int level) = 0;
    // The living cats, in the order they joined.
    virtual const std::vector<Cat_Control*>& Roster() const = 0;
    // A new cat from an egg: its genes, look and name, at a point on a deck.
    virtual Cat_Control* Spawn_New_Cat(platform::Vec3 position, const Egg_Base& egg, int level) = 0;
    // A cat that died leaves the roster.
    virtual void Remove_From_Roster(Cat_Control* cat) = 0;
    // True while the cats' power never runs out.
    virtual bool Power_Never_Runs_Out() const = 0;

protected:
    ~Colony_Driver() = default;
};
