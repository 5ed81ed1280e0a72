#pragma once
// The values the combatant templates carry, in one place: reach, colours, where
// each side appears and the box a dragged cat is kept in. Field coordinates are
// local to the field's root.
#include "platform/math.h"

struct Battle_Template {
    float Check_Enemy_Range = 3.0f;  // opponent scan radius and the reach of a blow
    float Attack_Range = 1.2f;       // a walking fighter stops this near and strikes
    platform::Color max_color{0.25f, 0.9f, 0.35f, 1};
    platform::Color zero_color{0.95f, 0.2f, 0.15f, 1};
    platform::Vec3 Cat_spawn_point{-6, -3, 0};
    platform::Vec3 Enemy_spawn_point{6, -3, 0};
    float spawn_jitter = 0.5f;
    platform::Vec2 box_x{-9.7f, 9.7f};
    platform::Vec2 box_y{-5.6f, 0.4f};
    float speed_mult = 100;
    float porter_speed_mult = 300;
};

// A blow must reach the foe the fighter stopped for.
constexpr bool Battle_Template_Valid(const Battle_Template& t) {
    return t.Attack_Range > 0 && t.Attack_Range <= t.Check_Enemy_Range;
}

inline constexpr Battle_Template battle_template{};
static_assert(Battle_Template_Valid(battle_template), "Attack_Range must not exceed Check_Enemy_Range");

// Speeds are tuned per frame at 60 frames a second; this turns them into units per game second.
inline constexpr float tuning_frame_time = 1.0f / 60.0f;
