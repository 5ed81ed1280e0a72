#pragma once
// Relays the animation events of a combatant's clips to the rules: the blow lands,
// the death clip ends, a skill's moment comes.
#include <string>

#include "platform/widgets/listener_list.h"

class Animator_trigger {
public:
    platform::Listener_List<> Attack_Event;
    platform::Listener_List<> Dead_Event;
    platform::Listener_List<> Skill_Event;

    void attack_anim_event() { Attack_Event.invoke(); }
    void Dead_anim_event() { Dead_Event.invoke(); }
    void Skill_anim_event() { Skill_Event.invoke(); }

    // The clips name their events; this maps a name to its relay.
    void Relay(const std::string& event);

    static constexpr const char* attack_event = "Attack_Event";
    static constexpr const char* dead_event = "Dead_Event";
    static constexpr const char* skill_event = "Skill_Event";
};
