#pragma once
// The two combatant templates: the object tree of a fighter (body, collider,
// model with its clips, health bar, stun effect, trail) and how its clips' events
// and its hurt and heal listeners reach the model's flashes.
#include "platform/math.h"
#include "platform/scene.h"

class Cat_Character_Control;
class Enemy_Character_Control;

// At a point local to the field.
Cat_Character_Control& Make_Cat_Combatant(platform::Game_Object& field, platform::Vec3 local_point);
Enemy_Character_Control& Make_Enemy_Combatant(platform::Game_Object& field, platform::Vec3 local_point);
