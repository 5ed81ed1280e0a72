#pragma once
// The stand-in player's hatchery decision.
#include <array>

class Autoplay_Hatchery {
public:
    // Seconds of the colony clock a slot may wait for its egg before it is chosen anew.
    static constexpr double patience = 300;

    // Fills every free hatchery slot with the oldest egg lying in storage, and
    // chooses again for a slot that has waited too long for its egg.
    void Step();

private:
    std::array<double, 3> waiting_since_{-1, -1, -1};
};
