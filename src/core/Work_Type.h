/*
 * Defines the kinds of work, each with a fixed number.
 */
#pragma once
#include "core/Enum.h"

#define STARCATS_WORK_TYPE(X) X(Null, 0) X(搬运, 1) X(生产, 2) X(研究, 3) X(教学, 4)
STARCATS_ENUM(Work_Type, STARCATS_WORK_TYPE)
