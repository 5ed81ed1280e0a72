/*
 * Clicks through the tour by pressing the pointer in one call and releasing it in the next, and
 * tells the caller whether the tour is showing.
 */
#include "game/Autoplay_Tutorial.h"

#include "platform/engine.h"

bool Autoplay_Tutorial::Step(platform::Scene& scene, float unscaled_dt) {
    platform::Input& input = scene.engine().input();
    if (pressed_) {
        input.release_pointer();
        pressed_ = false;
    }
    if (!looked_) {
        looked_ = true;
        if (auto* tour = scene.find<Teach_play_panel>()) tour_ = tour->handle_as<Teach_play_panel>();
    }
    const Teach_play_panel* tour = tour_.get();
    if (!tour || !tour->Is_Shown()) return false;
    if (tour->Cur_index != shown_step_) {
        shown_step_ = tour->Cur_index;
        waited_ = 0;
    }
    waited_ += unscaled_dt;
    // Time also adds up while show_text is set, so after a long text the press comes on the first
    // call once it clears.
    if (waited_ < press_after || tour->show_text) return true;
    waited_ = 0;
    input.move_pointer(input.window_size() * 0.5f);
    input.press_pointer();
    pressed_ = true;
    return true;
}
