#pragma once
// The four clips of the trip between the ship and the field, as animator data: the
// ship's (leaving, coming back) and the field's (opening, closing). Their lengths
// are the waits of the entry (2.9 s) and the return (2.8 s).
#include <vector>

#include "platform/animator.h"

namespace battle_clip {

inline constexpr const char* ship_idle = "Ship_Idle";
inline constexpr const char* ship_attack = "Ship_Attack";
inline constexpr const char* ship_back = "Ship_Back";
inline constexpr const char* field_idle = "Filed_Idle";
inline constexpr const char* field_open = "Battale_File";
inline constexpr const char* field_close = "Battle_Back";

inline constexpr float ship_attack_length = 1.8f;
inline constexpr float field_open_length = 1.1f;
inline constexpr float field_close_length = 1.1f;
inline constexpr float ship_back_length = 1.7f;
inline constexpr float cross_fade = 0.1f;

inline std::vector<platform::Animation_State> ship_clips() {
    return {{ship_idle, 1, true, {}}, {ship_attack, ship_attack_length, false, {}}, {ship_back, ship_back_length, false, {}}};
}

inline std::vector<platform::Animation_State> field_clips() {
    return {{field_idle, 1, true, {}},
            {field_open, field_open_length, false, {}},
            {field_close, field_close_length, false, {}}};
}

}  // namespace battle_clip
