/*
 * Watches the battle manager and clicks the shown outcome panel's button after press_after
 * unscaled seconds; a frame with no button to press, or the click itself, restarts the count.
 */
#include "game/Outcome_Presser.h"

#include "battle/Battale_Manager.h"
#include "platform/time.h"
#include "platform/widgets/button.h"

void Outcome_Presser::update() {
    auto* director = Battale_Manager::Instance();
    if (!director) return;
    platform::Button* button = nullptr;
    if (director->winer_panel.Shown()) button = director->winer_panel.exit_btn;
    else if (director->Defeat_panel && director->Defeat_panel->active_self()) button = director->Defeat_btn;
    if (!button) {
        shown_for_ = 0;
        return;
    }
    shown_for_ += time().unscaled_delta_time;
    if (shown_for_ < press_after) return;
    shown_for_ = 0;
    button->click();
}
