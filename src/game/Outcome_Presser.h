#pragma once
// Comes home from a battle left to itself (--battle runs, the stand-in player):
// presses the victory or defeat panel's button two real seconds after it shows,
// since a time-out stops game time.
#include "platform/scene.h"

class Outcome_Presser : public platform::Behaviour {
public:
    static constexpr float press_after = 2;  // real seconds
    void update() override;

private:
    float shown_for_ = 0;
};
