/*
 * Passes a clip's event name to its listener list; other names do nothing.
 */
#include "battle/Animator_trigger.h"

void Animator_trigger::Relay(const std::string& event) {
    if (event == attack_event) attack_anim_event();
    else if (event == dead_event) Dead_anim_event();
    else if (event == skill_event) Skill_anim_event();
}
