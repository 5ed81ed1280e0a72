#pragma once
// The save file's text form: one compact JSON object, keys in declaration order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AchiveData.h"

struct Json_Limits;
// The save's bounds: smaller than a table's, from what the game can play (core/Archive_Ranges.h).
Json_Limits archive_limits();

// Numbers that are not finite are written as 0 and logged: written as null they
// would make the whole file unreadable.
std::string encode_archive(const AchiveData& archive);

// On failure `error` names the source and the field, e.g.
// "AchiveData: All_Cat_Data[3].Point.x: expected a number". Values out of their
// range are brought into it, each logged as a warning (core/Archive_Ranges.h).
// A key every save of this game writes but the text lacks reads as its default, is
// logged as a warning and named in `missing`: that part of the colony was lost.
std::optional<AchiveData> decode_archive(std::string_view text, std::string_view source, std::string& error,
                                         std::vector<std::string>* missing = nullptr);
