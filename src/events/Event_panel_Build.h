#pragma once
// Places the event notice on the colony canvas.
#include "events/Event_panel.h"

Event_panel& Build_Event_panel(platform::Canvas& canvas);
