#pragma once
// What each fuzz target feeds its reader, shared with the test that replays the
// kept inputs (tests/data/fuzz-regressions/<target>/): an input may be refused,
// but never crash, hang or leak.
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The bytes as the save: read, and when they load, a colony started on them for a few frames.
void Feed_Save(std::string_view bytes);
void Feed_Window_Settings(std::string_view bytes);
// The first byte picks the table (its index in Table_Files(), wrapped); the rest is the file.
void Feed_Table(std::string_view bytes);
const std::vector<std::string>& Table_Files();

// The targets, by the name of their folder of kept inputs.
inline constexpr const char* targets[] = {"save", "window_settings", "tables"};
void Feed(std::string_view target, std::string_view bytes);

}  // namespace fuzz
