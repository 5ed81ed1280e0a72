#pragma once
// The battle's enumerations: a combatant's state, its behaviour, and the kinds of
// damage its resistance table is indexed by.
#include "core/Enum.h"

#define STARCATS_CHARACTER_STATE(X) X(Idle, 0) X(Walk, 1) X(Attack, 2) X(Dead, 3) X(Drag, 4) X(Skill, 5)
STARCATS_ENUM(Character_State, STARCATS_CHARACTER_STATE)

#define STARCATS_BATTALE_AI(X) X(fight, 0) X(shoot, 1) X(Health, 2) X(Proter, 3)
STARCATS_ENUM(Battale_AI, STARCATS_BATTALE_AI)

#define STARCATS_DAMAGE_TYPE(X) X(Normal, 0) X(Shoot, 1) X(lightning, 2) X(Fire, 3) X(Ice, 4) X(Acid, 5)
STARCATS_ENUM(Damage_Type, STARCATS_DAMAGE_TYPE)
inline constexpr int Damage_Type_count = 6;

// Which side a combatant fought on, as the records of the dead keep it.
enum class Battle_Side { cat, enemy };
