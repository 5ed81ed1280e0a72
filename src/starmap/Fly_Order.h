#pragma once
// The flight under way, a plain record the bridge keeps: its mode, the heading, the
// point flown to and the way left to it, and the ship chased. The command window
// gives and ends the orders through it; the bridge reads it to know that the ship
// flies, and the stand-in player to know when to give the next order.
#include "core/Ship_types.h"
#include "platform/math.h"

class Ship_Control;

struct Fly_Order {
    bool on_Fly_state = false;
    Fly_Type Cur_Fly_Type = Fly_Type::Stop;
    platform::Vec2 Cur_direct;
    platform::Vec2 Set_point;
    float point_distance_left = 0;
    float Cur_To_Point_time = 0;
    Ship_Control* Cur_Track_Ship = nullptr;
    bool On_Track_state = false;
    float Start_distance = 0;  // the chase's distance at its start, less the attack distance
};
