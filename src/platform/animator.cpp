/*
 * Runs one named state at a time on a clock and calls listeners as event times and the end are
 * crossed. play picks the state and resets time, loops and fade; advance moves the time and hands
 * each stretch it crosses to fire. Listeners may call play, stop or set_states from inside a
 * callback, so fire compares serial_ after each event and advance gives up when it has changed.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {
namespace {

// A zero-length looping state would loop forever within one frame.
constexpr float shortest_state = 1e-3f;
// Frame times are floats: sixty frames of 1/60 may miss or overrun one second by a
// hair, and the end of a state must still come on the sixtieth.
constexpr double time_slack = 1e-6;

const std::string& no_name() {
    static const std::string none;
    return none;
}

}  // namespace

void Animator::set_states(std::vector<Animation_State> states) {
    for (auto& s : states) {
        // The length is raised before event times are clamped to it, and fire relies on the sort
        // to break at the first late event. Events at equal times keep their given order.
        s.length = std::max(s.length, shortest_state);
        for (auto& e : s.events) e.time = std::clamp(e.time, 0.0f, s.length);
        std::ranges::stable_sort(s.events, {}, &Animation_Event::time);
    }
    states_ = std::move(states);
    current_ = previous_ = -1;
    playing_ = false;
    ++serial_;
}

int Animator::index_of(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::play(const std::string& name, float cross_fade, float normalized_start) {
    const int index = index_of(name);
    if (index < 0) {
        log_warning("animator of " + object().name + " has no state " + name);
        return;
    }
    const Animation_State& s = states_[index];
    previous_ = cross_fade > 0 ? current_ : -1;
    current_ = index;
    // A looping start wraps, so 1.25 and -0.75 both begin at 0.25. Otherwise it is clamped, and a
    // start of 1 ends on the next advance.
    const float start = s.loop ? normalized_start - std::floor(normalized_start) : std::clamp(normalized_start, 0.0f, 1.0f);
    state_time_ = start * s.length;
    loops_ = 0;
    fade_length_ = std::max(cross_fade, 0.0f) * s.length;
    fade_time_ = 0;
    playing_ = true;
    ++serial_;
}

void Animator::stop() {
    playing_ = false;
    ++serial_;
}

void Animator::start() {
    if (current_ < 0 && !states_.empty()) play(states_.front().name);
}

bool Animator::fire(double from, double to, bool at_end) {
    const unsigned serial = serial_;
    const auto& events = states_[current_].events;
    for (size_t i = 0; i < events.size(); ++i) {
        const double t = events[i].time;
        if (t < from) continue;
        if (t >= to && !at_end) break;
        if (on_event) on_event(events[i].name);
        // Checked before events is touched again, since set_states in the listener replaces the
        // vector it refers to.
        if (serial_ != serial) return false;
    }
    return true;
}

void Animator::advance(float seconds) {
    double left = static_cast<double>(seconds) * std::max(speed, 0.0f);
    if (!playing_ || !(left > 0)) return;
    fade_time_ = std::min(fade_length_, fade_time_ + static_cast<float>(left));
    // A long frame may cross several events, or several passes of a loop: each fires in turn.
    while (left > 0) {
        const Animation_State& s = states_[current_];
        const double from = state_time_;
        if (left < s.length - from - time_slack) {
            state_time_ = from + left;
            fire(from, state_time_, false);
            return;
        }
        // With length 1, time 0.75 and 0.5 left, this pass fires from 0.75 to the end and leaves
        // 0.25 for the next, so a first loop then reads 1.25.
        left -= s.length - from;
        if (left < time_slack) left = 0;
        state_time_ = s.length;
        if (!fire(from, s.length, true)) return;
        if (!s.loop) {
            // Cleared before the callback, so a play from the listener stays in force.
            playing_ = false;
            if (on_state_end) on_state_end(s.name);
            return;
        }
        state_time_ = 0;
        ++loops_;
    }
}

const std::string& Animator::state_name() const { return current_ >= 0 ? states_[current_].name : no_name(); }

float Animator::normalized_time() const {
    return current_ >= 0 ? static_cast<float>(loops_ + state_time_ / states_[current_].length) : 0;
}

float Animator::cross_fade_weight() const { return fade_length_ > 0 ? fade_time_ / fade_length_ : 1; }

const std::string& Animator::previous_state_name() const {
    return previous_ >= 0 && cross_fade_weight() < 1 ? states_[previous_].name : no_name();
}

}  // namespace platform
