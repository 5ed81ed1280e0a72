#pragma once
// Enumerations of the game are 32-bit ints whose enumerator names are shown to the
// player as they stand. One list per enumeration gives the values, their names and
// the validity check that loaders use.
#include <cstdint>

#define STARCATS_ENUM_ENTRY(name, value) name = value,
#define STARCATS_ENUM_NAME(name, value) \
    case value:                         \
        return #name;
#define STARCATS_ENUM_VALID(name, value) \
    case value:                          \
        return true;

#define STARCATS_ENUM(Type, LIST)                                                  \
    enum class Type : int32_t { LIST(STARCATS_ENUM_ENTRY) };                       \
    inline const char* enum_name(Type v) {                                         \
        switch (static_cast<int32_t>(v)) { LIST(STARCATS_ENUM_NAME) }              \
        return "";                                                                 \
    }                                                                              \
    inline bool enum_valid(Type, int32_t raw) {                                    \
        switch (raw) { LIST(STARCATS_ENUM_VALID) }                                 \
        return false;                                                              \
    }
