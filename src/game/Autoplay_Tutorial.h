#pragma once
// The stand-in player reads the tour: once a step has stood for a while (typed by
// then) it presses the pointer in the middle of the screen, away from the skip
// button, so the tour's own press handling moves on. It runs every frame on real
// time, since the colony clock stands still under the tour.
#include "game/Teach_play_panel.h"
#include "platform/handle.h"
#include "platform/scene.h"

class Autoplay_Tutorial {
public:
    static constexpr float press_after = 1.5f;  // seconds after a step appears

    // True while the tour holds the screen: the panels lie under it, out of reach.
    bool Step(platform::Scene& scene, float unscaled_dt);

private:
    platform::Handle<Teach_play_panel> tour_;
    bool looked_ = false;
    bool pressed_ = false;
    int shown_step_ = -1;
    float waited_ = 0;
};
