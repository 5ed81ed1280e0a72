/*
 * Taps the first cat in the roster that accepts it, then pauses; when none does, no pause is set
 * and the next frame looks again.
 */
#include "game/Autoplay_Virus.h"

#include "colony/Cat_Control.h"
#include "game/Cat_Card.h"
#include "game/Game_Manager.h"

void Autoplay_Virus::Update(double clock) {
    if (clock < next_tap_) return;
    const Game_Manager* game = Game_Manager::Instance();
    if (!game) return;
    for (Cat_Control* cat : game->All_Cat)
        if (Cat_Card::Can_Be_Tapped(*cat) && Cat_Card::Tap_Virus(*cat)) {
            next_tap_ = clock + tap_seconds;
            return;
        }
}
