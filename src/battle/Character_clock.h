#pragma once
// How long a combatant is still spared by an aura or a wave that hit it.
#include "platform/handle.h"

class Character_Control;

struct Character_clock {
    platform::Handle<Character_Control> character;
    float time = 0;

    Character_clock(platform::Handle<Character_Control> who, float seconds) : character(who), time(seconds) {}
};
