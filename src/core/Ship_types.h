#pragma once
// The kind and the state of a ship on the star map, and the flight mode of ours.
#include "core/Enum.h"

#define STARCATS_SHIP_TYPE(X) X(Null, 0) X(普通, 1) X(特殊, 2) X(事件, 3)
STARCATS_ENUM(ship_Type, STARCATS_SHIP_TYPE)

#define STARCATS_SHIP_STATE(X) X(Sleep, 0) X(Fly, 1) X(Respawn, 2) X(rotate, 3)
STARCATS_ENUM(Ship_State, STARCATS_SHIP_STATE)

#define STARCATS_FLY_TYPE(X) X(Stop, 0) X(Direct, 1) X(Point, 2) X(Trace, 3)
STARCATS_ENUM(Fly_Type, STARCATS_FLY_TYPE)
