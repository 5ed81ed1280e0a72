#pragma once
// Counts for the run report's entry of the battle being fought: what each gene did,
// the damage dealt by kind, and the buffs given and refused. Nothing between battles.
#include "battle/Battle_Record.h"
#include "battle/Battle_Types.h"
#include "core/Gene_Data.h"

void Tally_Skill(Gene_Name gene);
void Tally_Damage(Damage_Type type, float amount);
void Tally_Buff(const char* buff_class, bool applied);
// A projectile left its shooter; then, once, it landed (hurt someone) or expired.
void Tally_Launch(Projectile_Kind kind);
void Tally_Projectile_End(Projectile_Kind kind, bool landed);
