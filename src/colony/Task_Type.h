/*
 * Lists the five task kinds once, numbered 0 to 4.
 */
#pragma once
#include "core/Enum.h"

#define STARCATS_TASK_TYPE(X) X(Unload_Item, 0) X(Load_Item, 1) X(Take_Item, 2) X(To_Work, 3) X(To_Learn, 4)
STARCATS_ENUM(Task_Type, STARCATS_TASK_TYPE)
