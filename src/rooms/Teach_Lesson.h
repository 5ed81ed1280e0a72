#pragma once
// The training room's lesson as the room keeps it: whether the teacher is in the
// room and what it adds, and per student seat its cat, whether it has arrived, and
// the can it eats with the time that can has left. Plain data: the room runs and
// saves it, and its panel only shows it.
#include <array>
#include <vector>

#include "core/Material_type.h"
#include "platform/handle.h"

class Cat_Control;

// Experience per second a can gives, before the teacher's multiplier; 0 for what is no can.
float Can_Exp(Material_type kind);

struct Teach_Seat {
    // Seconds one can lasts; the save keeps what is left of it.
    static constexpr float can_seconds = 50;

    int index = 0;          // seat number
    bool is_inite = false;  // unlocked
    platform::Handle<Cat_Control> Cur_Cat;
    bool Cat_Come = false;
    Material_type Cur_type = Material_type::Null;
    bool on_Fire = false;  // a can lies in the food slot
    float Cur_exp = 0;
    float Cur_mater_max_time = can_seconds;
    float Cur_time = 0;

    bool Untouched() const { return on_Fire && Cur_time == Cur_mater_max_time; }
};

struct Teach_Lesson {
    static constexpr int seat_count = 3;  // seat i opens at room level i

    bool Teacher_Come = false;
    float Teacher_effecty = 0;  // the teaching bonus of the teacher in the room
    float teacher_bonus = 0;    // what the teacher in the room added to Teacher_effecty
    bool had_promote_gene = false;  // the teacher carries 催眠术
    std::array<Teach_Seat, seat_count> seats{};
    std::vector<int> Fire_Material_slot;  // seats holding a can, in the order filled
};
