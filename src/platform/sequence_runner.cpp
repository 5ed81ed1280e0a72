/*
 * Keeps started coroutines in a list and resumes those whose innermost wait is over. Stopping a
 * sequence or losing its owner marks the entry done; purge later removes it and frees its frame.
 * That must not happen while a sequence is on the stack, hence the busy checks before purging.
 */
#include "platform/sequence_runner.h"

#include <algorithm>

namespace platform {
namespace {
// Frame times are floats: sixty steps of 1/60 may fall a hair short of one second.
constexpr double time_slack = 1e-6;
}  // namespace

Sequence_Runner::~Sequence_Runner() {
    for (auto& e : entries_) e.root.destroy();
}

Sequence_Id Sequence_Runner::start(Owner_Ref owner, Sequence sequence) {
    Sequence::Coroutine root = sequence.release();
    if (!root) return no_sequence;
    if (!owner.alive()) {
        // The Sequence has given up its handle, so the frame must be destroyed here or it would
        // leak.
        root.destroy();
        return no_sequence;
    }
    const Sequence_Id id = next_id_++;
    entries_.push_back({id, std::move(owner), root, time_.frame_count});
    resume(entries_.size() - 1, root);
    if (!busy()) purge();
    return id;
}

void Sequence_Runner::stop(Sequence_Id id) {
    for (auto& e : entries_)
        if (e.id == id) e.done = true;
    if (!busy()) purge();
}

void Sequence_Runner::stop_all(const Owner_Ref& owner) {
    for (auto& e : entries_)
        if (e.owner.address() == owner.address()) e.done = true;
    if (!busy()) purge();
}

bool Sequence_Runner::is_running(Sequence_Id id) const {
    return std::ranges::any_of(entries_, [id](const Entry& e) { return e.id == id && !e.done; });
}

int Sequence_Runner::running_count() const {
    return static_cast<int>(std::ranges::count_if(entries_, [](const Entry& e) { return !e.done; }));
}

bool Sequence_Runner::ready(Sequence::promise_type& waiting) const {
    switch (waiting.wait) {
        case Sequence::Wait::none:
        case Sequence::Wait::frame: return true;
        case Sequence::Wait::scaled_seconds:
            waiting.remaining -= time_.delta_time;
            // A wait of 1 s at a delta of 0.25 goes 0.75, 0.5, 0.25, 0 and ends in the fourth
            // step. Overshoot is not carried over: the next wait sets remaining afresh.
            return waiting.remaining <= time_slack;
        case Sequence::Wait::real_seconds:
            waiting.remaining -= time_.unscaled_delta_time;
            return waiting.remaining <= time_slack;
        case Sequence::Wait::until:
            if (!waiting.condition()) return false;
            waiting.condition = nullptr;
            return true;
    }
    return true;
}

void Sequence_Runner::step() {
    stepping_ = true;
    const long long frame = time_.frame_count;
    // Index walk: sequences started by these bodies are appended and wait for the next frame.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.done || e.started_frame == frame) continue;
        if (!e.owner.alive()) {
            e.done = true;
            continue;
        }
        // The innermost step holds the current wait; its ancestors continue through Final_Step
        // when it ends.
        Sequence::Coroutine at = e.root;
        while (at.promise().step) at = at.promise().step;
        if (ready(at.promise())) resume(i, at);
    }
    stepping_ = false;
    purge();
}

void Sequence_Runner::resume(size_t index, Sequence::Coroutine at) {
    ++running_;
    at.resume();
    --running_;
    // Looked up again by index, because the body may have started sequences and reallocated the
    // vector.
    if (entries_[index].root.done()) entries_[index].done = true;
}

void Sequence_Runner::purge() {
    // Makes busy() true, so a stop called from a destructor only marks its entry and dying_ is not
    // changed during the loop.
    purging_ = true;
    for (const auto& e : entries_)
        if (e.done) dying_.push_back(e.root);
    std::erase_if(entries_, [](const Entry& e) { return e.done; });
    // Freed after the list is consistent again: a frame's locals may call back in here.
    for (auto root : dying_) root.destroy();
    dying_.clear();
    purging_ = false;
}

void Sequence_Runner::hand_over(Sequence_Runner& next, const std::function<bool(const Game_Object&)>& survives) {
    for (auto& e : entries_) {
        if (e.done) continue;
        const Game_Object* o = e.owner.object();
        if (!o || !survives(*o)) continue;
        next.entries_.push_back(e);
        e.done = true;
        // The frame now belongs to next. The empty handle lets the entry be erased without
        // destroying it, while other finished entries go through purge.
        e.root = {};
    }
    std::erase_if(entries_, [](const Entry& e) { return e.done && !e.root; });
    purge();
}

}  // namespace platform
