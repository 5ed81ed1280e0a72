#include "events/Event_Builder.h"

#include "events/Event_Dev_List.h"
#include "events/Event_panel_Build.h"

event_manager& Build_Events(platform::Scene& scene, platform::Canvas& canvas, const Events_Options& options) {
    auto& director = scene.create("event_manager").add<event_manager>();
    director.is_stop = !options.running;
    director.panel = &Build_Event_panel(canvas);
    if (options.dev) Build_Event_Dev_List(canvas.object());
    return director;
}
