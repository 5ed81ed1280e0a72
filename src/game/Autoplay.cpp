#include "game/Autoplay.h"

#include "game/Game_Manager.h"
#include "game/Autoplay_Decisions.h"

Autoplay::Autoplay() {
    decisions = {
        {"hatchery", Autoplay_Hatchery},
    };
}

void Autoplay::update() {
    const Game_Manager* game = Game_Manager::Instance();
    if (!game) return;
    const float clock = game->Cur_Game_time;
    if (!clock_known_) {
        clock_known_ = true;
        next_step_ = clock;
    }
    // Stepped by the colony clock, which stands still while the colony is stopped.
    if (clock < next_step_) return;
    next_step_ = clock + step_seconds;
    Step();
}

void Autoplay::Step() {
    for (const Autoplay_Decision& decision : decisions) decision.act();
}
