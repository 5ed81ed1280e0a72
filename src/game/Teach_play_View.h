#pragma once
// Builds the tour's layer on the colony's canvas: a clear layer over the whole
// screen that takes every press, one text box per step at the top, a hint and
// the skip button. Built hidden; the game driver starts it on a first game.
#include "data/Teach_Step_Table.h"
#include "game/Teach_play_panel.h"
#include "platform/widgets/canvas.h"

Teach_play_panel& build_teach_play_panel(platform::Canvas& canvas, const Teach_Step_Table& steps,
                                         bool write_completion);
