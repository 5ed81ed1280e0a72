#pragma once
// Values a save can hold that read as the right type yet make no sense (a count of
// -2147483648, a clock of 3e38): each is brought into its range and noted, naming
// its field. Decks, priorities and slot indexes are checked where they are used.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AchiveData.h"

namespace save_range {
// Far above anything a colony reaches, and low enough that counting on never overflows.
inline constexpr int32_t max_count = 1'000'000'000;
inline constexpr double max_clock = 1e10;  // seconds: over three centuries of play
inline constexpr float max_timer = 1e9f;   // seconds of a room, egg, event or ship timer
inline constexpr float max_amount = 1e9f;  // power, experience, weight
inline constexpr int32_t max_room_level = 2;  // the room table's top level
inline constexpr int32_t max_cat_level = 40;  // the cats' top level
inline constexpr int32_t max_life = 100'000;  // clips of life left: far past any lifespan genes give
// What a colony can still be played with: 2,000 cats step in about 10 ms a frame
// (4,000 take 22 ms, past a 60 Hz frame) and save in about 1.4 MB.
inline constexpr size_t max_cats = 2000;
inline constexpr size_t max_save_bytes = size_t{4} << 20;
}  // namespace save_range

// Adds one line per changed field, e.g. "All_Cat_Data[2].Cur_level: 2147483647 is out of range, read as 40".
void clamp_archive_ranges(AchiveData& archive, std::vector<std::string>& changed);
