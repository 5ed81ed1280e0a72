#pragma once
// Every unit of the colony is somewhere: on storage's shelves or promised there, in
// a hauler's paws, on the floor, on a room's output shelf, in a room's input, line
// or seat. Only four things change how many there are: a room makes one, a room
// uses one up, a battle brings one home, or one is lost where the game says so.
// Each notes it here, and the checking build holds the sum of all places against
// this ledger every frame. A release build notes nothing: the calls compile away.
#include <array>
#include <cstdint>
#include <string>

#include "platform/checks.h"

enum class Unit_Change { production, consumption, reward, loss };

class Unit_Ledger {
public:
    static void Note(Unit_Change why, int64_t units = 1) {
        if constexpr (platform::checking_build) Ledger().by_change_[static_cast<size_t>(why)] += units;
    }
    static Unit_Ledger& Ledger();

    // The colony as it stands now, loaded or begun, is where the count starts.
    void Start(int64_t units);
    int64_t Expected() const;
    // "started 10, produced 3, consumed 1, rewarded 0, lost 0"
    std::string Describe() const;

private:
    int64_t start_ = 0;
    std::array<int64_t, 4> by_change_{};
};
