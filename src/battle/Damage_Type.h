/*
 * Lists the kinds of damage with their numbers, handed to STARCATS_ENUM as one macro.
 */
#pragma once
#include "core/Enum.h"

#define STARCATS_DAMAGE_TYPE(X) X(Normal, 0) X(Shoot, 1) X(lightning, 2) X(Fire, 3) X(Ice, 4) X(Acid, 5)
STARCATS_ENUM(Damage_Type, STARCATS_DAMAGE_TYPE)
