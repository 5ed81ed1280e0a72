#pragma once
// The battle's sound picks that draw from the shared source: each of the two
// melee sounds and each of the two cat death sounds comes up half the time.
#include "core/Enemy_Type.h"

const char* Melee_Sound();
const char* Cat_Death_Sound();
const char* Enemy_Death_Sound(Enemy_Type type);
