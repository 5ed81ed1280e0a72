#pragma once
// The stand-in player's patrol: whenever the ship stands still with fuel to spare,
// it flies the next side of a square around where the patrol began, through the
// command panel's own radar marker and point order, and rests between sides. It
// never fills the tank: the bridge asks storage for fuel itself while it flies.

class Autoplay_Command {
public:
    static constexpr float leg_length = 60;  // map units per side
    static constexpr float min_fuel = 40;    // no new side below this much in the tank
    static constexpr float rest = 20;        // game seconds between sides

    // One look at the bridge after dt game seconds; true when it gave an order.
    bool Step(float dt);
    int Legs_Flown() const { return legs_; }

private:
    int legs_ = 0;
    float wait_ = 0;
};
