/*
 * Links nested coroutines so that a whole chain suspends and resumes as one. Awaiting a step runs
 * it at once; if it suspends, parent and child are linked both ways, and its end clears the
 * parent's link and continues the parent. A wait stores its kind and data in the promise, where
 * the runner tests them later.
 */
#include "platform/sequence.h"

#include <string>

#include "platform/log.h"

namespace platform {

std::coroutine_handle<> Sequence::Final_Step::await_suspend(Coroutine self) noexcept {
    Coroutine parent = self.promise().parent;
    if (!parent) return std::noop_coroutine();
    parent.promise().step = {};
    return parent;
}

void Sequence::promise_type::unhandled_exception() {
    // Kept until the parent's await_resume rethrows it, so the parent can catch a step's failure
    // like any other exception.
    if (nested) {
        error = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        log_error(std::string("sequence stopped by an exception: ") + e.what());
    } catch (...) {
        log_error("sequence stopped by an exception");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        reset();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

void Sequence::reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

bool Sequence::Step_Awaiter::await_suspend(Coroutine parent) {
    Coroutine child = step.handle_;
    child.promise().nested = true;
    child.resume();
    if (child.done()) return false;
    // Linked only now: a step that ends in its first run must not transfer to a parent
    // that is still inside this call.
    child.promise().parent = parent;
    parent.promise().step = child;
    return true;
}

void Sequence::Step_Awaiter::await_resume() {
    if (step.handle_ && step.handle_.promise().error) std::rethrow_exception(step.handle_.promise().error);
}

void Sequence_Wait::await_suspend(Sequence::Coroutine waiting) {
    auto& p = waiting.promise();
    p.wait = kind;
    p.remaining = seconds;
    p.condition = std::move(condition);
}

}  // namespace platform
