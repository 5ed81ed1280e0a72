#pragma once
// The battle's part of the colony scene: its director and spawner, the field in
// the world (hidden until a battle) and the battle's layer of the colony's canvas,
// which covers the whole screen so that nothing of the colony under it takes a press.
#include "platform/scene.h"

class Battale_Manager;

Battale_Manager& Build_Battle_Field(platform::Scene& scene, platform::Game_Object& canvas_root);
