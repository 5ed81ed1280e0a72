#include "colony/Cat_Pick.h"

#include <cmath>

#include "colony/Cat_Control.h"
#include "colony/Colony_Driver.h"

bool Cat_Tappable(const Cat_Control& cat) {
    const platform::Game_Object* look = cat.trans_Modle;
    return !cat.object().is_destroyed() && (!look || look->active_in_hierarchy());
}

Cat_Control* Cat_Under(platform::Vec2 world) {
    const Colony_Driver* driver = Colony_Driver::Current();
    if (!driver) return nullptr;
    Cat_Control* best = nullptr;
    float best_distance = 0;
    for (Cat_Control* cat : driver->Roster()) {
        if (!Cat_Tappable(*cat)) continue;
        const platform::Game_Object* look = cat->trans_Modle;
        const platform::Vec2 feet = (look ? look->position() : cat->object().position()).xy();
        const platform::Vec2 d = world - feet;
        if (std::abs(d.x) > cat_tap_half_width || d.y < -0.1f || d.y > cat_tap_height) continue;
        const float distance = std::abs(d.x) + std::abs(d.y - cat_tap_height / 2);
        // A plagued cat is what a tap over a crowd is for: its cure takes ten taps, and
        // a healthy cat walking across it must not swallow them.
        const bool cure_first = best && cat->Trigger_tappable != best->Trigger_tappable;
        if (!best || (cure_first ? cat->Trigger_tappable : distance < best_distance))
            best = cat, best_distance = distance;
    }
    return best;
}
