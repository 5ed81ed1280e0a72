/*
 * Turns press and release events into a held state plus edges that last until begin_frame. A
 * repeated press or release changes nothing, so key repeat raises no second down edge. A press and
 * release between two steps leave both edges set while held is false again, so a quick click is
 * not lost.
 */
#include "platform/input.h"

namespace platform {

float Input::axis(std::string_view name) const { return name == "Mouse ScrollWheel" ? wheel_ : 0.0f; }

void Input::press_pointer() {
    if (held_) return;
    held_ = true;
    down_ = true;
}

void Input::release_pointer() {
    if (!held_) return;
    held_ = false;
    up_ = true;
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
    down_ = up_ = false;
    wheel_ = 0;
    for (auto& k : keys_) k.down = k.up = false;
    typed_.clear();
}

}  // namespace platform
