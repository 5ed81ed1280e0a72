#pragma once
// The saved state of one ship of the star map, and of our own ship's flight order.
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

// The flight under way when the colony was saved, so a reload flies on.
struct Fly_Order_Save_Data {
    Fly_Type mode = Fly_Type::Stop;
    platform::Vec2 heading;
    platform::Vec2 point;         // a flight to a point: its target
    float point_distance = 0;     // and the distance left to it
    int32_t track_ship_id = -1;   // a chase: the id of the chased ship

    friend bool operator==(const Fly_Order_Save_Data&, const Fly_Order_Save_Data&) = default;
};
