#pragma once
// The stand-in player of headless runs. Every few seconds of the colony clock it
// runs its decisions in a fixed order; each decision acts only through the
// panels' own entry points, the ones a button press calls, so a run exercises the
// same paths a player does. Decisions draw randomness only from the game's seeded
// source, so the same seed plays the same game.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene.h"

struct Autoplay_Decision {
    std::string name;
    std::function<void()> act;
};

class Autoplay : public platform::Behaviour {
public:
    static constexpr float step_seconds = 3;

    std::vector<Autoplay_Decision> decisions;

    // With every decision of the game, in their fixed order.
    Autoplay();
    void update() override;
    // One round of every decision, now.
    void Step();

private:
    float next_step_ = 0;
    bool clock_known_ = false;
};
