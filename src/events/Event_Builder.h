#pragma once
// The colony scene's events: the director, its notice on the canvas and, for a
// developer, the list that starts any event.
#include "events/event_manager.h"
#include "platform/widgets/canvas.h"

struct Events_Options {
    bool running = true;  // off halts the director: no event ever comes
    bool dev = false;     // the F9 list
};

event_manager& Build_Events(platform::Scene& scene, platform::Canvas& canvas, const Events_Options& options);
