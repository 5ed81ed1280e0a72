#pragma once
// The stand-in player's cure for the plague: the infected cats a player could tap
// are tapped, one tap every 0.2 s of the colony clock, a cat's ten taps before the
// next cat's, in roster order.

class Autoplay_Virus {
public:
    static constexpr double tap_seconds = 0.2;

    // Every frame, with the colony clock.
    void Update(double clock);

private:
    double next_tap_ = 0;
};
