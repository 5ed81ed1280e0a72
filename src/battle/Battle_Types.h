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

// The effect objects a skill or a hit spawns, keyed by their template.
#define STARCATS_VXF_TYPE(X)                                                                                 \
    X(Null, 0) X(Fire_attack, 1) X(Acid_attack, 2) X(Ice_attack, 3) X(Dush_Run, 4) X(Jump_attack, 5)         \
    X(Dead_Star, 6) X(attack_largh, 7) X(Lighting, 8) X(Health, 9) X(Hit_punch, 10) X(attack_buff, 11)       \
    X(heart_Lock, 12) X(Bonde_attack, 13)
STARCATS_ENUM(VXF_Type, STARCATS_VXF_TYPE)
