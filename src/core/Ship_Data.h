#pragma once
// The saved state of one ship of the star map.
#include <cstdint>

#include "platform/math.h"
#include "core/Ship_types.h"

struct Ship_Data {
    int32_t ship_id = 0;
    float Fly_time = 0;
    float Cur_Fly_time = 0;
    platform::Vec3 Fly_direct;  // z is 0
    platform::Vec2 Cur_point;
    platform::Vec2 end_point;
    platform::Vec2 start_point;
    Ship_State ship_state = Ship_State::Sleep;
    ship_Type Ship_Type = ship_Type::Null;
    float Cur_sleep_time = 0;
    float Cur_respawn_time = 0;
    bool Had_attack = false;
    bool onback = false;

    friend bool operator==(const Ship_Data&, const Ship_Data&) = default;
};
