#include "game/Autoplay.h"

#include <memory>

#include "game/Autoplay_Command.h"
#include "game/Autoplay_Hatchery.h"
#include "game/Autoplay_Teach.h"
#include "game/Autoplay_Workshop.h"
#include "game/Game_Manager.h"

Autoplay::Autoplay() {
    decisions = {
        {"workshop", Autoplay_Workshop},
        {"hatchery", [hatchery = std::make_shared<Autoplay_Hatchery>()] { hatchery->Step(); }},
        {"command", [patrol = std::make_shared<Autoplay_Command>()] { patrol->Step(step_seconds); }},
        {"training room", Autoplay_Teach},
    };
}

void Autoplay::update() {
    // The panels lie under the tour until it ends; its clicks run on real time.
    if (tutorial_.Step(scene(), time().unscaled_delta_time)) return;
    const Game_Manager* game = Game_Manager::Instance();
    if (!game) return;
    // The colony clock stands still while the colony is stopped, and so does the player.
    const float clock = game->Cur_Game_time;
    virus_.Update(game->Cur_Game_time);
    stone_.Update(game->Cur_Game_time);
    if (!started_) {
        started_ = true;
        next_step_ = clock;
    }
    if (clock < next_step_) return;
    next_step_ = clock + step_seconds;
    Step();
}

void Autoplay::Step() {
    for (const Autoplay_Decision& decision : decisions) decision.act();
}
