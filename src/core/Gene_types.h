/*
 * Defines a gene's rarity, type and name through STARCATS_ENUM, which expands each list three
 * times: into the enumerators, into enum_name and into enum_valid. An entry added to a list is
 * therefore named and accepted by the check at once, while a repeated value fails to compile as a
 * duplicate case. Gene names run without gaps from 0 to 68, so Gene_Name_count is 69 with Null
 * included. That count is written by hand: a new name numbered 69 needs it raised to 70.
 */
#pragma once
// The gene enumerations. Gene names are shown to the player as they stand.
#include "core/Enum.h"

// The numbers are not a ranking, since Bad is 2 and Normal 1; Gene_Egg_Base tests for Uncommon and
// Unique by name.
#define STARCATS_GENE_RARE(X) X(Null, 0) X(Normal, 1) X(Bad, 2) X(Uncommon, 3) X(Unique, 4)
// In enum_valid the first argument only selects the overload: for Gene_Rare, raw 4 passes and raw
// 5 does not.
STARCATS_ENUM(Gene_Rare, STARCATS_GENE_RARE)

#define STARCATS_GENE_TYPE(X) X(Null, 0) X(Skill, 1) X(Value, 2) X(Other, 3) X(Fight, 4) X(Work, 5)
STARCATS_ENUM(Gene_Type, STARCATS_GENE_TYPE)

#define STARCATS_GENE_NAME(X) \
    X(Null, 0)                \
    X(喷火, 1)                \
    X(吐酸, 2)                \
    X(冰冻, 3)                \
    X(火箭冲刺, 4)            \
    X(裂地, 5)                \
    X(重力, 6)                \
    X(战吼, 7)                \
    X(流星之王, 8)            \
    X(麒麟臂, 9)              \
    X(雷电, 10)               \
    X(生物恢复, 11)           \
    X(波动气功, 12)           \
    X(流星呼唤, 13)           \
    X(心灵穿透, 14)           \
    X(法师麒麟臂, 15)         \
    X(聪慧, 16)               \
    X(敏捷, 17)               \
    X(好战, 18)               \
    X(强健, 19)               \
    X(贵血, 20)               \
    X(长寿, 21)               \
    X(聪明绝顶, 22)           \
    X(身手超群, 23)           \
    X(所向披靡, 24)           \
    X(魁梧奇伟, 25)           \
    X(奇髓珍脉, 26)           \
    X(长生不老, 27)           \
    X(吸血, 28)               \
    X(精防, 29)               \
    X(强力凝血, 30)           \
    X(超抗性, 31)             \
    X(骨刺, 32)               \
    X(鼓舞, 33)               \
    X(神经反射, 34)           \
    X(催眠术, 35)             \
    X(神工锤, 36)             \
    X(工作狂热, 37)           \
    X(满足感, 38)             \
    X(宽背, 39)               \
    X(种猫, 40)               \
    X(豪猫, 41)               \
    X(超维度, 42)             \
    X(海贼王, 43)             \
    X(不死, 44)               \
    X(招财猫, 45)             \
    X(永动机, 46)             \
    X(基因扩容, 47)           \
    X(基因优化, 48)           \
    X(笨猫, 49)               \
    X(肢体不协调, 50)         \
    X(胆小, 51)               \
    X(瘦猫, 52)               \
    X(血质差, 53)             \
    X(短寿, 54)               \
    X(虚弱, 55)               \
    X(呆傻, 56)               \
    X(疯癫, 57)               \
    X(关节炎, 58)             \
    X(应激, 59)               \
    X(聋, 60)                 \
    X(懒猫, 61)               \
    X(基因劣化, 62)           \
    X(绝育, 63)               \
    X(基因冲突_α, 64)         \
    X(基因冲突_β, 65)         \
    X(主打陪伴, 66)           \
    X(矮脚, 67)               \
    X(急躁, 68)
STARCATS_ENUM(Gene_Name, STARCATS_GENE_NAME)
inline constexpr int Gene_Name_count = 69;
