#pragma once
// The random events, read once from assets/Data/Event_Data_Table.json: one row per
// kind of event (how long it lasts, what its notice says) and the director's own
// numbers: how far apart events come, how many draws pass between two meteor
// breaches, and how often the plague passes to another cat.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Event_type.h"
#include "platform/math.h"

class Json_Reader;

struct event_Data {
    Event_type type = Event_type::Null;
    float Event_time = 0;  // seconds
    std::string description;
};

struct Event_Data_Table {
    static constexpr const char* file_name = "Event_Data_Table.json";

    std::vector<event_Data> event_Datas;
    platform::Vec2 Event_Gap_Range{300, 300};  // (min, max) seconds of the colony clock
    int32_t Max_stone_gap_count = 0;
    float Virus_Gap = 20;       // seconds between two infections
    float Virus_Cur_time = 5;   // seconds before the first one

    // The first row of the kind, or none.
    const event_Data* Find(Event_type type) const;
};

// A row for each of the seven events, each lasting more than 0 s; a gap range
// (min, max) with 0 < min <= max; a plague gap above 0.
void read_table(const Json_Reader& root, Event_Data_Table& table);
