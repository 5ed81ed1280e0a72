#pragma once
// What a cat is doing right now and, when it is not working, why: read from the
// cat's state machine, the task pools, the rooms' requests and the stock, so the
// cat card and the run report answer the player's question the same way.
#include <string>

#include "core/Material_type.h"

class Cat_Control;

enum class Idle_Reason {
    none,                 // busy with a task
    resting,              // asleep, or rested and lying in the rest room
    all_priorities_zero,  // the player turned every kind of work off
    no_path,              // the last walk asked for found no way there
    waiting_turn,         // a waiting task it accepts comes to it soon
    waiting_for_item,     // a room needs an item that storage lacks
    no_matching_task,     // nothing waiting that its priorities accept
};

struct Cat_Activity {
    const char* doing_key = "idle";  // idle, hauling, working, sleeping, learning
    std::string doing;               // the card's sentence
    Idle_Reason reason = Idle_Reason::none;
    std::string reason_text;               // empty when busy
    Material_type waiting_for = Material_type::Null;  // with waiting_for_item
};

Cat_Activity Describe_Cat(const Cat_Control& cat);
// Stable names for the report: "resting", "no_path", ...; "" for none.
const char* idle_reason_key(Idle_Reason reason);
