#pragma once
#include <optional>
#include <string_view>

#include "core/Enum.h"

#define STARCATS_EVENT_TYPE(X) \
    X(Null, 0)                 \
    X(陨石穿洞, 1)             \
    X(外星瘟疫, 2)             \
    X(星际急送, 3)             \
    X(菜物大丰收, 4)           \
    X(电磁干扰, 5)             \
    X(万物复苏的时节, 6)       \
    X(干劲来了, 7)
STARCATS_ENUM(Event_type, STARCATS_EVENT_TYPE)

// The kind an enumerator name spells, Null included; none for any other text.
inline std::optional<Event_type> Event_Type_From_Name(std::string_view name) {
    for (int32_t raw = 0; enum_valid(Event_type{}, raw); ++raw)
        if (name == enum_name(static_cast<Event_type>(raw))) return static_cast<Event_type>(raw);
    return std::nullopt;
}
