/*
 * Turns a blow or a death into the name of its sound, by chance or by enemy type.
 */
#include "battle/Battle_Sounds.h"

#include "platform/random.h"

const char* Melee_Sound() { return platform::random().range(0, 2) == 0 ? "角色_近战攻击1" : "角色_近战攻击2"; }

const char* Cat_Death_Sound() { return platform::random().range(0, 2) == 1 ? "角色_猫死亡2" : "角色_猫死亡1"; }

const char* Enemy_Death_Sound(Enemy_Type type) { return type == Enemy_Type::无机 ? "角色_无机死亡" : "角色_普通死亡"; }
