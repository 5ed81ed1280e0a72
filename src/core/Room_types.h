#pragma once
// The enumerations that describe rooms and their data.
#include "core/Enum.h"

#define STARCATS_ROOM_STATE_TYPE(X) X(work_state, 0) X(stop_state, 1) X(error_state, 2)
STARCATS_ENUM(Room_state_type, STARCATS_ROOM_STATE_TYPE)

#define STARCATS_ROOM_NAME(X) \
    X(资源转换, 0)            \
    X(实验室, 1)              \
    X(训练室, 2)              \
    X(指挥室, 3)              \
    X(休息室, 4)              \
    X(孵化室, 5)              \
    X(仓库, 6)                \
    X(自动生产, 7)            \
    X(陨石, 8)
STARCATS_ENUM(Room_name, STARCATS_ROOM_NAME)
inline constexpr int Room_name_count = 9;

// The stat a room's work is said to promote; carried in the room data, read by no rule.
#define STARCATS_ABILITY_TPYE(X) X(Null, 0) X(智慧, 1) X(灵巧, 2) X(战斗, 3) X(体力, 4) X(血质, 5)
STARCATS_ENUM(Ability_Tpye, STARCATS_ABILITY_TPYE)

#define STARCATS_CREAT_ROOM_TYPE(X) X(Null, 0) X(Food_Creat, 1) X(Iron_Creat, 2)
STARCATS_ENUM(Creat_Room_type, STARCATS_CREAT_ROOM_TYPE)
