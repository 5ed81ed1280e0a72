#pragma once
// Puts the star map and the command room (in its bay) into the colony scene, and
// the command panel, with the tap that opens it, on the canvas.
#include "data/Ship_Layout.h"
#include "platform/scene.h"

class UI_Manager;

void Build_Star_Map(platform::Scene& scene, platform::Game_Object& rooms_root, const Ship_Layout& layout);
void Build_Command_Panel(platform::Game_Object& canvas_root, UI_Manager& ui, const Ship_Layout& layout);
