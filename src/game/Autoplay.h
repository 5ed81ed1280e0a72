#pragma once
// The stand-in player of headless runs. Every few seconds of the colony clock it
// runs its decisions in a fixed order; each decision, in a file of its own, acts
// only through the panels' entry points, the ones a button press calls. The tour
// it reads every frame, through the pointer, on real time.
#include <functional>
#include <string>
#include <vector>

#include "game/Autoplay_Stone.h"
#include "game/Autoplay_Virus.h"
#include "game/Autoplay_Tutorial.h"
#include "platform/scene.h"

struct Autoplay_Decision {
    std::string name;
    std::function<void()> act;
};

class Autoplay : public platform::Behaviour {
public:
    // Seconds of the colony clock between two rounds of decisions.
    static constexpr float step_seconds = 3;

    std::vector<Autoplay_Decision> decisions;

    // With every decision of the game, in their fixed order.
    Autoplay();
    void update() override;
    // One round of every decision, now.
    void Step();

private:
    Autoplay_Virus virus_;  // taps come faster than the rounds
    Autoplay_Stone stone_;
    Autoplay_Tutorial tutorial_;
    float next_step_ = 0;
    bool started_ = false;
};
