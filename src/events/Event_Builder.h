#pragma once
// The colony scene's events: the director, its notice on the canvas, the meteor bay
// with its need list and, for a developer, the list that starts any event.
#include "events/event_manager.h"
#include "platform/widgets/canvas.h"

struct Events_Options {
    bool running = true;  // off halts the director: no event ever comes
    bool dev = false;     // the F9 list
};

// The meteor bay goes under `rooms_root`, beside the rooms of the other folders.
event_manager& Build_Events(platform::Scene& scene, platform::Canvas& canvas, platform::Game_Object& rooms_root,
                            const Events_Options& options);
