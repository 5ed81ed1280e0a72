#pragma once
// What the interface reads of the rooms, which sit above it. The room registry
// registers itself while it lives.
#include <optional>

#include "core/Room_types.h"
#include "core/Upward_Link.h"

class Room_Status : public Upward_Link<Room_Status> {
public:
    // The room's function time over its longest, or nothing when the ship has no such room.
    virtual std::optional<float> Work_Time_Fraction(Room_name room) const = 0;

protected:
    ~Room_Status() = default;
};
