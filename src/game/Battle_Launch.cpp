/*
 * Runs its update once, switching itself off first, then settles the troop, enters the battle and
 * adds the presser.
 */
#include "game/Battle_Launch.h"

#include <algorithm>

#include "colony/Cat_Control.h"
#include "game/Game_Manager.h"
#include "game/Outcome_Presser.h"

void Battle_Launch::update() {
    enabled = false;
    auto* game = Game_Manager::Instance();
    if (!game) return;
    auto& cats = game->All_Cat;
    const bool marked = std::any_of(cats.begin(), cats.end(), [](const Cat_Control* c) { return c->On_Battle_Cat; });
    // Of 4 unmarked cats 3 go; a lone cat stays, leaving no marks.
    if (!marked)
        for (size_t i = 0; i + 1 < cats.size(); ++i) cats[i]->On_Battle_Cat = true;
    game->Enter_Battle_State(ship_id_);
    object().add<Outcome_Presser>();
}
