/*
 * Numbers the random events without gaps from 0 to 7; a raw value outside that range fails
 * enum_valid.
 */
#pragma once
#include "core/Enum.h"

#define STARCATS_EVENT_TYPE(X) \
    X(Null, 0)                 \
    X(陨石穿洞, 1)             \
    X(外星瘟疫, 2)             \
    X(星际急送, 3)             \
    X(菜物大丰收, 4)           \
    X(电磁干扰, 5)             \
    X(万物复苏的时节, 6)       \
    X(干劲来了, 7)
STARCATS_ENUM(Event_type, STARCATS_EVENT_TYPE)
