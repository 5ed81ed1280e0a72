#pragma once
// Plays named animation states. The states are data (length, loop, event times),
// so the moments the rules hang on (a blow landing, the end of a death) fire at the
// same time with or without a window; the drawing backend only reads the state,
// the time and the cross-fade weight to pose the model.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace platform {

struct Animation_Event {
    float time = 0;  // seconds into the state
    std::string name;
};

struct Animation_State {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<Animation_Event> events;
};

class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::vector<Animation_State> states) { set_states(std::move(states)); }

    // The first state is the default one: it plays from start unless something was played before.
    void set_states(std::vector<Animation_State> states);
    const std::vector<Animation_State>& states() const { return states_; }
    bool has_state(const std::string& name) const { return index_of(name) >= 0; }

    // cross_fade is a fraction of the new state's length; normalized_start a fraction
    // of it to begin at. Playing the current state restarts it. An unknown name is
    // logged and changes nothing.
    void play(const std::string& name, float cross_fade = 0, float normalized_start = 0);
    void stop();
    // Advances by seconds × speed. The frame's update does this with the scaled frame
    // time; call it directly to animate on another clock (real time while paused).
    void advance(float seconds);

    // 0 freezes; negative is treated as 0.
    float speed = 1;
    // Each event of the current state as its time is crossed, in time order.
    std::function<void(const std::string& event)> on_event;
    // A non-looping state that reached its end.
    std::function<void(const std::string& state)> on_state_end;

    // Empty before anything has played.
    const std::string& state_name() const;
    // Counts whole loops too: 2.25 is a quarter into the third pass; a finished state reads 1.
    float normalized_time() const;
    bool is_playing() const { return playing_; }
    // 0 at the start of a cross-fade, 1 once the new state has taken over.
    float cross_fade_weight() const;
    // The state being faded out of, while the weight is below 1.
    const std::string& previous_state_name() const;

    void start() override;
    void update() override { advance(time().delta_time); }

private:
    int index_of(const std::string& name) const;
    // Fires the events in [from, to) of one pass, and at to == length those at the end.
    // False when a listener switched the state meanwhile.
    bool fire(double from, double to, bool at_end);

    std::vector<Animation_State> states_;
    int current_ = -1;
    int previous_ = -1;
    double state_time_ = 0;  // seconds into the current pass
    int loops_ = 0;
    float fade_length_ = 0;  // seconds of state time
    float fade_time_ = 0;
    bool playing_ = false;
    // Bumped by every play, stop and set_states, so a listener's switch is seen mid-advance.
    unsigned serial_ = 0;
};

}  // namespace platform
