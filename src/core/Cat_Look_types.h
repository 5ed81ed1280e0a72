/*
 * Lists names with fixed numbers in three macros and passes each list to STARCATS_ENUM, which
 * makes the enumeration from it. The lists are the one place to add an entry.
 */
#pragma once
// The enumerations of a cat's look: coat pattern, accessory and special skin.
#include "core/Enum.h"

// Each X pairs a name with its value. The look art finds a coat's marking by this value, so
// renumbering an entry would give it another's marking. Every line but the last needs its closing
// backslash, or the list ends early.
#define STARCATS_CAT_NAME(X) \
    X(白猫, 0)               \
    X(三花猫, 1)             \
    X(狸花猫, 2)             \
    X(灰猫, 3)               \
    X(加菲猫, 4)             \
    X(缅因猫, 5)             \
    X(虎斑猫, 6)             \
    X(黑猫, 7)               \
    X(牛多奶少, 8)           \
    X(布偶猫, 9)             \
    X(英短, 10)              \
    X(挪威森林猫, 11)        \
    X(大橘, 12)              \
    X(橘白, 13)              \
    X(玳瑁猫, 14)            \
    X(暹罗猫, 15)            \
    X(银渐层, 16)            \
    X(美短, 17)              \
    X(豹猫, 18)              \
    X(金渐层, 19)            \
    X(无毛猫, 20)            \
    X(牛少奶多, 21)          \
    X(丁丁猫, 22)            \
    X(绣虎, 23)              \
    X(街花朵, 24)            \
    X(街猫, 25)              \
    X(狸花2, 26)             \
    X(裤衩猫, 27)
// Value 0, 白猫, is also the default coat of a new Cat_Textrue and Cat_Draw_Save_Data.
STARCATS_ENUM(Cat_name, STARCATS_CAT_NAME)

#define STARCATS_ACC_NAME(X) \
    X(Null, 0)               \
    X(伊丽莎白圈, 1)         \
    X(口水巾, 2)             \
    X(围巾, 3)               \
    X(帽子, 4)               \
    X(斑点, 5)               \
    X(方巾, 6)               \
    X(翅膀, 7)               \
    X(胡子, 8)               \
    X(铃铛, 9)               \
    X(项圈, 10)
STARCATS_ENUM(ACC_Name, STARCATS_ACC_NAME)

#define STARCATS_OTHER_CAT(X) X(Null, 0) X(huh猫, 1) X(哐当, 2) X(圆头耄耋, 3) X(新鲜哥, 4) X(流泪猫, 5) X(艾露猫, 6)
STARCATS_ENUM(other_Cat, STARCATS_OTHER_CAT)
