#pragma once
// The colony's own widgets: the cats' name tags, the top bar with its five stock
// counters, the game speed button and the error panel, on the scene's one canvas.
// Room panels are added to the same canvas by their rooms' builders and
// registered with the shell.
#include "core/Exception_handle.h"
#include "platform/widgets/canvas.h"
#include "ui/UI_Manager.h"

platform::Canvas& build_game_hud(platform::Scene& scene, UI_Manager& ui);
// Last, so the notices lie over the room panels and the error panel covers them all.
void finish_game_hud(platform::Canvas& canvas, Exception_handle& errors);
