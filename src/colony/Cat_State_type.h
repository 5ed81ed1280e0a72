/*
 * Lists the cat states with fixed numbers for STARCATS_ENUM to build.
 */
#pragma once
#include "core/Enum.h"

#define STARCATS_CAT_STATE_TYPE(X) X(Idle, 0) X(Proter, 1) X(Work, 2) X(Sleep, 3) X(Learn, 4)
STARCATS_ENUM(Cat_State_type, STARCATS_CAT_STATE_TYPE)
