#pragma once
// Timed sequences: game steps written as one coroutine ("hide the interface, wait
// 1.8 s, show the field") instead of a state machine per transition. A `Sequence` is
// the coroutine's return type; inside one, co_await a wait (below) or another
// Sequence, which then runs as a step of this one. The scene's Sequence_Runner
// resumes them once a frame. A sequence that is never handed to a runner or awaited
// never runs.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    enum class Wait { none, frame, scaled_seconds, real_seconds, until };

    struct Final_Step {
        bool await_ready() noexcept { return false; }
        // A finished step hands control straight back to the sequence that awaited it.
        std::coroutine_handle<> await_suspend(Coroutine self) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Wait wait = Wait::none;
        double remaining = 0;
        std::function<bool()> condition;
        Coroutine step;    // the awaited sequence now running, if any
        Coroutine parent;  // who awaits this one
        bool nested = false;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Final_Step final_suspend() noexcept { return {}; }
        void return_void() {}
        // A nested step passes its failure up; the outermost one logs it and ends.
        void unhandled_exception();
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Awaiting a sequence runs it at once up to its first wait, then waits for its end.
    struct Step_Awaiter;
    Step_Awaiter operator co_await() && noexcept;

private:
    friend class Sequence_Runner;
    explicit Sequence(Coroutine handle) : handle_(handle) {}
    Coroutine release() { return std::exchange(handle_, {}); }
    void reset();

    Coroutine handle_;
};

struct Sequence::Step_Awaiter {
    Sequence step;
    bool await_ready() const { return !step.handle_ || step.handle_.done(); }
    bool await_suspend(Coroutine parent);
    void await_resume();
};

inline Sequence::Step_Awaiter Sequence::operator co_await() && noexcept { return Step_Awaiter{std::move(*this)}; }

// What a sequence waits for. A timed wait always lasts at least until the next frame.
struct [[nodiscard]] Sequence_Wait {
    Sequence::Wait kind;
    double seconds = 0;
    std::function<bool()> condition;

    // A condition that already holds does not wait at all.
    bool await_ready() const { return kind == Sequence::Wait::until && (!condition || condition()); }
    void await_suspend(Sequence::Coroutine waiting);
    void await_resume() const {}
};

// Game time: frozen at time scale 0, twice as fast at 2.
[[nodiscard]] inline Sequence_Wait wait_seconds(float seconds) { return {Sequence::Wait::scaled_seconds, seconds, {}}; }
// Real time, for the interface while the game is paused.
[[nodiscard]] inline Sequence_Wait wait_real_seconds(float seconds) { return {Sequence::Wait::real_seconds, seconds, {}}; }
// Checked once a frame after the behaviours' updates.
[[nodiscard]] inline Sequence_Wait wait_until(std::function<bool()> condition) {
    return {Sequence::Wait::until, 0, std::move(condition)};
}
[[nodiscard]] inline Sequence_Wait next_frame() { return {Sequence::Wait::frame, 0, {}}; }

}  // namespace platform
