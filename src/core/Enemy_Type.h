#pragma once
// The sixteen kinds of enemy; a kind fixes its walk animation and picks its table row.
#include "core/Enum.h"

#define STARCATS_ENEMY_TYPE(X) \
    X(人形, 0)                 \
    X(孢子, 1)                 \
    X(无机, 2)                 \
    X(星云, 3)                 \
    X(机械, 4)                 \
    X(毛绒, 5)                 \
    X(深鸣, 6)                 \
    X(缸脑, 7)                 \
    X(蜂巢, 8)                 \
    X(触手, 9)                 \
    X(远古, 10)                \
    X(邪恶, 11)                \
    X(鳞片, 12)                \
    X(千胜帝君, 13)            \
    X(菜汪, 14)                \
    X(味真族, 15)
STARCATS_ENUM(Enemy_Type, STARCATS_ENEMY_TYPE)
inline constexpr int Enemy_Type_count = 16;

// The walk animation state of a kind.
const char* Walk_Animation(Enemy_Type type);
