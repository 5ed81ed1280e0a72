#pragma once
// Runs a scene's timed sequences. Each belongs to an owner; once the owner is
// destroyed its sequences are dropped without resuming, so a step never reaches a
// dead object. A sequence started during a frame runs at once up to its first wait
// and resumes in later frames, once a frame, in start order, after the behaviours.
//
// A dropped sequence's frame is freed after its owner: the locals of a sequence must
// not reach the owner from their destructors.
#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/owner_ref.h"
#include "platform/sequence.h"
#include "platform/time.h"

namespace platform {

// Unique across scenes, so an id stays good when a kept owner's sequence moves on.
using Sequence_Id = uint64_t;
inline constexpr Sequence_Id no_sequence = 0;

class Sequence_Runner {
public:
    explicit Sequence_Runner(const Time& time) : time_(time) {}
    ~Sequence_Runner();
    Sequence_Runner(const Sequence_Runner&) = delete;
    Sequence_Runner& operator=(const Sequence_Runner&) = delete;

    // Returns no_sequence when the owner is already gone (the body never runs).
    Sequence_Id start(Owner_Ref owner, Sequence sequence);
    // For a lambda coroutine: the lambda is kept alive for as long as its sequence runs.
    template <class Body>
        requires std::invocable<Body&> && std::same_as<std::invoke_result_t<Body&>, Sequence>
    Sequence_Id start(Owner_Ref owner, Body body) {
        return start(std::move(owner), keep_alive(std::move(body)));
    }

    // Safe from inside any sequence, the stopped one included: it never resumes again.
    void stop(Sequence_Id id);
    // The sequences started with exactly this owner.
    void stop_all(const Owner_Ref& owner);
    bool is_running(Sequence_Id id) const;
    int running_count() const;

    // Once a frame, after the behaviours' updates.
    void step();
    // At a scene change: sequences of the objects that survive it go on in the next scene.
    void hand_over(Sequence_Runner& next, const std::function<bool(const Game_Object&)>& survives);

private:
    struct Entry {
        Sequence_Id id;
        Owner_Ref owner;
        Sequence::Coroutine root;
        long long started_frame;
        bool done = false;
    };

    template <class Body>
    static Sequence keep_alive(Body body) {
        co_await body();
    }
    bool ready(Sequence::promise_type& waiting) const;
    void resume(size_t index, Sequence::Coroutine at);
    // Frames are freed only when no sequence of this runner is on the stack.
    void purge();
    bool busy() const { return stepping_ || purging_ || running_ > 0; }

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<Sequence::Coroutine> dying_;  // reused by purge
    int running_ = 0;
    bool stepping_ = false;
    bool purging_ = false;
    static inline Sequence_Id next_id_ = 1;
};

}  // namespace platform
