#pragma once
// Pointer, wheel and keyboard state of one frame. The backend (or a test) feeds
// events in through the setters between two engine steps; Engine::step calls
// begin_frame() after the frame's behaviours ran, so every "this frame" flag is
// seen by exactly one step. A pointer press or release fed during a step (by a
// behaviour: the stand-in player) counts in the next one, so every behaviour sees
// it, not just those after the one that fed it. Positions are window pixels,
// origin top-left, y down.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace platform {

enum class Key : uint8_t {
    escape, f8, f9, f11, space, enter, backspace, tab, up, down, left, right,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit_0, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
    count
};

class Input {
public:
    // One notch of a mouse wheel on the "Mouse ScrollWheel" axis; the game's
    // list scrolling is tuned to this step.
    static constexpr float scroll_per_notch = 0.1f;

    // What the frame's behaviours read.
    Vec2 pointer_position() const { return pointer_; }
    bool pointer_held() const { return held_; }
    bool pointer_down() const { return down_; }
    bool pointer_up() const { return up_; }
    // The wheel movement of this frame in axis units; positive is away from the user.
    float scroll_wheel() const { return wheel_; }
    // Named axes; only "Mouse ScrollWheel" exists.
    float axis(std::string_view name) const;
    bool key_held(Key key) const { return keys_[index(key)].held; }
    bool key_down(Key key) const { return keys_[index(key)].down; }
    bool key_up(Key key) const { return keys_[index(key)].up; }
    // UTF-8 text typed this frame, for the focused input field.
    const std::string& typed_text() const { return typed_; }
    Vec2 window_size() const { return window_; }

    // What the backend and tests call.
    void move_pointer(Vec2 window_pixels) { pointer_ = window_pixels; }
    void press_pointer();
    void release_pointer();
    void scroll(float axis_units) { wheel_ += axis_units; }
    void press_key(Key key);
    void release_key(Key key);
    void type_text(std::string_view utf8) { typed_ += utf8; }
    void set_window_size(Vec2 pixels) { window_ = pixels; }

    // Engine::step calls this before the frame's behaviours run.
    void begin_step() { stepping_ = true; }
    // Clears the this-frame flags, the wheel and the typed text; held state stays.
    // Presses and releases fed during the step become the next frame's.
    void begin_frame();

private:
    struct Key_State {
        bool held = false, down = false, up = false;
    };
    // Key::count reads a slot that never gets set, so a bad key reads as released.
    static size_t index(Key key) { return static_cast<size_t>(key < Key::count ? key : Key::count); }

    Vec2 pointer_;
    Vec2 window_{1920, 1080};
    bool held_ = false, down_ = false, up_ = false;
    bool stepping_ = false;
    bool next_down_ = false, next_up_ = false;
    float wheel_ = 0;
    std::array<Key_State, static_cast<size_t>(Key::count) + 1> keys_{};
    std::string typed_;
};

}  // namespace platform
