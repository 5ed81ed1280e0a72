/*
 * Gives a cat entering the zone that zone's deck number; other objects are ignored.
 */
#include "colony/level_trigger.h"

#include "colony/Cat_Control.h"

void level_trigger::on_trigger_enter(platform::Game_Object& other) {
    if (other.tag != "Cat") return;
    if (auto* cat = other.get<Cat_Control>()) cat->Cur_level_number = level;
}
