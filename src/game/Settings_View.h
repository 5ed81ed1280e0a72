#pragma once
// The widgets of the settings window, its button on the top bar, and the prompt
// shown when the window is closed from the colony.
#include "game/Quit_Prompt.h"
#include "game/Setting_panel.h"
#include "platform/widgets/canvas.h"

void build_settings_button(platform::Game_Object& top_bar, Setting_panel& panel);
void build_settings_window(platform::Canvas& canvas, Setting_panel& panel);
Quit_Prompt& build_quit_prompt(platform::Canvas& canvas);
