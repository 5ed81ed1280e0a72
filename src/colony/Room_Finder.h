#pragma once
// How a cat finds the rest room when its power runs low, and leaves it. The room
// registry, above the colony, registers itself while it lives.
#include "core/Upward_Link.h"

class Cat_Control;
class Task_Room;

class Room_Finder : public Upward_Link<Room_Finder> {
public:
    // The ship's rest room, or none.
    virtual Task_Room* Rest_Room() const = 0;
    virtual void Leave_Rest_Room(Cat_Control* cat) = 0;

protected:
    ~Room_Finder() = default;
};
