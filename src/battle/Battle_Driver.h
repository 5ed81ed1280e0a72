#pragma once
// What the battle director asks of the colony scene's driver above it: the return
// from the field to the ship. The driver registers itself while it lives.
#include "core/Upward_Link.h"

class Battle_Driver : public Upward_Link<Battle_Driver> {
public:
    virtual void Exit_Battle_State(bool is_wine) = 0;

protected:
    ~Battle_Driver() = default;
};
