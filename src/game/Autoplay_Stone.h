#pragma once
// The stand-in player reads the hole's need list that a lost meteor breach opens and
// closes it 2 s of the colony clock later, through its close button, as a player does.

class Autoplay_Stone {
public:
    static constexpr double read_seconds = 2;

    // Every frame, with the colony clock.
    void Update(double clock);

private:
    bool reading_ = false;
    double close_at_ = 0;
};
