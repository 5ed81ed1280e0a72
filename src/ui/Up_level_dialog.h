#pragma once
// The room-upgrade dialog as the shell sees it. The dialog itself belongs to the
// rooms (it reads levels, costs and the stock); room panels open it for their room
// and the shell closes it along with the panels.
#include "core/Room_types.h"

class Up_level_dialog {
public:
    virtual ~Up_level_dialog() = default;
    // For the room at its current level; a room at its top level opens nothing.
    virtual void Open_up_level(Room_name room) = 0;
    virtual bool Is_Open() const = 0;
    virtual void Close() = 0;
};
