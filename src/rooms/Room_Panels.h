#pragma once
// Puts this folder's windows on the colony's canvas: the auto-production and rest
// room panels, the upgrade window, the taps that open them, and the top bar's
// counters bound to the shell's labels.
#include "platform/scene.h"

class UI_Manager;

void Build_Room_Panels(platform::Game_Object& canvas_root, UI_Manager& ui);
