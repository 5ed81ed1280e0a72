/*
 * Defines the panel names as one macro list; their numbers must run from 0 without gaps, because
 * Panel_Name_From_Text stops at the first invalid one.
 */
#pragma once
#include "core/Enum.h"

#define STARCATS_PANEL_NAME(X) \
    X(Null, 0)                 \
    X(Function, 1)             \
    X(Reserch, 2)              \
    X(Teach, 3)                \
    X(Command, 4)              \
    X(Sleep, 5)                \
    X(Incubate, 6)             \
    X(Storage, 7)              \
    X(Creat, 8)                \
    X(stone, 9)
STARCATS_ENUM(Panel_name, STARCATS_PANEL_NAME)
