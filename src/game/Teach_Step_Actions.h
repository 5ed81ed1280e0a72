#pragma once
// What each step of the tour does to the ship: it lights rooms by kind and opens
// the room panels it talks about. The marks remember what it lit and opened, so
// that ending the tour at any step, finished or skipped, takes all of it back.
#include <vector>

#include "core/Room_types.h"
#include "ui/Panel_name.h"

struct Teach_Marks {
    std::vector<Room_name> lit;
    std::vector<Panel_name> opened;
};

// The actions of the step; a room or panel missing from its registry is passed over.
void Apply_Teach_Step(int step, Teach_Marks& marks);
// Every light off and every panel the tour opened closed.
void Clear_Teach_Marks(Teach_Marks& marks);
