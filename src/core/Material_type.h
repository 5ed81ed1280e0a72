/*
 * Lists the kinds of item, each with a fixed number.
 */
#pragma once
#include "core/Enum.h"

/* JSON holds these numbers, so renumbering changes what saved items are. A kind added as 17 needs
   Material_type_count raised to 18. */
#define STARCATS_MATERIAL_TYPE(X) \
    X(Null, 0)                    \
    X(电池, 1)                    \
    X(像菜的东西, 2)              \
    X(初级燃料, 3)                \
    X(精炼燃料, 4)                \
    X(像肉的东西, 5)              \
    X(似乎是药的东西, 6)          \
    X(像机器的东西, 7)            \
    X(类金属, 8)                  \
    X(素罐头, 9)                  \
    X(肉罐头, 10)                 \
    X(铁罐头, 11)                 \
    X(超级罐头, 12)               \
    X(尸体, 13)                   \
    X(卵, 14)                     \
    X(基因卵, 15)                 \
    X(珍质, 16)
STARCATS_ENUM(Material_type, STARCATS_MATERIAL_TYPE)
inline constexpr int Material_type_count = 17;
