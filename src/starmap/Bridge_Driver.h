#pragma once
// What the bridge asks of the colony scene's driver above it: the roster (for the
// troop list and the battle button), the game clock (for the ship card) and the
// switch that stops the colony around the attack confirmation, and the entry into
// battle once an attack is confirmed.
#include <cstdint>
#include <vector>

#include "core/Upward_Link.h"

class Cat_Control;

class Bridge_Driver : public Upward_Link<Bridge_Driver> {
public:
    virtual const std::vector<Cat_Control*>& Colony_Cats() const = 0;
    virtual double Game_Clock() const = 0;
    virtual void Stop_Colony(bool stop) = 0;
    // False, with the colony as it was, when the battle cannot start.
    virtual bool Enter_Battle_State(int32_t ship_id) = 0;

protected:
    ~Bridge_Driver() = default;
};
