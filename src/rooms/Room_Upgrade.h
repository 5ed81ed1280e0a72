#pragma once
// The rule of a room's upgrade, apart from the panel that shows it: the next
// level's row, what it costs in metal and essence against the stock, and paying
// for it. A room at its top level, or a level the table has no row for, has no
// upgrade: it is refused, never given away.
#include <optional>
#include <vector>

#include "core/Material_Data.h"
#include "data/Room_Data.h"

class Room_Base;

struct Upgrade_Cost {
    Material_Data item;
    int need = 0;
    int have = 0;  // available in storage
    bool covered() const { return have >= need; }
};

struct Upgrade_Offer {
    Room_Data next;
    std::vector<Upgrade_Cost> costs;  // only the costs above 0
    bool affordable() const;
};

// For the registered room of a kind at `level`; none when there is nothing to upgrade to.
std::optional<Upgrade_Offer> Upgrade_Offer_For(Room_name kind, int level);
// Tests the costs again, levels the room up and pays; false when refused.
bool Confirm_Upgrade(Room_name kind, int level);
