#pragma once
// The frame every room panel of this folder shares: a window over the colony with
// its title, one line on what the room does and needs, a close button, the upgrade button and, where the room burns input,
// the work-time gauge. Each panel fills the content node it returns.
#include "platform/widgets/widgets.h"
#include "ui/Battery.h"
#include "ui/Panel_Base.h"
#include "ui/Ui_Build.h"

inline constexpr platform::Vec2 room_panel_size{900, 620};

// Builds the window under the canvas root, hidden, and wires the panel's buttons.
platform::Game_Object& Build_Panel_Frame(platform::Game_Object& canvas_root, Panel_Base& panel, const char* title,
                                         bool with_battery);
// A bar: its back and its fill, which grows from the left with fill_amount.
platform::Image& Build_Bar(platform::Game_Object& parent, const char* name, const Ui_Place& place,
                           platform::Color fill);
