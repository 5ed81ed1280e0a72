#pragma once
// The rest room, where exhausted cats lie down and recover.
#include "rooms/Room_Base.h"

class Sleep_Room : public Room_Base {
public:
    // A resting cat leaves because it got a task.
    virtual void Remove_Cat_on_Room(Cat_Control* cat) = 0;
};
