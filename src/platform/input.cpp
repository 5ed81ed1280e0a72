/*
 * Turns fed events into held state plus one-frame edges. An edge is recorded only when the held
 * state changes, so repeated presses without a release add nothing.
 */
#include "platform/input.h"

namespace platform {

float Input::axis(std::string_view name) const { return name == "Mouse ScrollWheel" ? wheel_ : 0.0f; }

void Input::press_pointer() {
    if (held_) return;
    held_ = true;
    (stepping_ ? next_down_ : down_) = true;
}

void Input::release_pointer() {
    if (!held_) return;
    held_ = false;
    (stepping_ ? next_up_ : up_) = true;
}

void Input::press_key(Key key) {
    if (key == Key::count) return;
    Key_State& k = keys_[index(key)];
    if (k.held) return;
    k.held = true;
    k.down = true;
}

void Input::release_key(Key key) {
    if (key == Key::count) return;
    Key_State& k = keys_[index(key)];
    if (!k.held) return;
    k.held = false;
    k.up = true;
}

void Input::begin_frame() {
    down_ = next_down_;
    up_ = next_up_;
    // With stepping_ off, pointer events fed before the next step go straight into the flags just
    // promoted from next_down_ and next_up_.
    next_down_ = next_up_ = stepping_ = false;
    wheel_ = 0;
    for (auto& k : keys_) k.down = k.up = false;
    typed_.clear();
}

}  // namespace platform
