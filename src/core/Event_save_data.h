#pragma once
// The random-event director's state in the save, with the meteor breach's part.
#include <cstdint>

#include "core/Event_type.h"

struct Event_save_data {
    Event_type type = Event_type::Null;
    float cur_event_time = 0;
    float event_gap = 0;
    int32_t Stone_event_gap = 0;
    bool Stone_event_Holl = false;
    float Stone_event_fix = 0;
    int32_t Stone_event_Fill_Count = 0;

    friend bool operator==(const Event_save_data&, const Event_save_data&) = default;
};
