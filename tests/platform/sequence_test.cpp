/*
 * Runs coroutines on a scene's sequence runner and steps the engine at 60 frames a second to see
 * when each body goes on. A started body runs at once up to its first wait; from then on the
 * runner looks at it once a frame, after the updates, until it ends, is stopped or loses its
 * owner. The bodies report through flags, counters and logs that belong to the test and are
 * reached by reference, so these must stay alive as long as the sequence can run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sequence_runner.h"

using namespace platform;

namespace {

// Waits in these tests are counted in such frames: half a second is 30 of them, a tenth is 6.
constexpr float frame = 1.0f / 60;

// The wait is passed by value, so the coroutine's frame owns it; `done` stays a reference into the
// test and must outlive the sequence.
Sequence wait_then_set(Sequence_Wait wait, bool& done) {
    co_await std::move(wait);
    done = true;
}

// Marks when a sequence's frame is freed.
struct Frame_Guard {
    // Belongs to the test. As a local of the coroutine, the guard is destroyed both when the body
    // ends and when the frame is dropped in the middle of a wait.
    bool& freed;
    ~Frame_Guard() { freed = true; }
};

class SequenceTest : public ::testing::Test {
protected:
    // Scene and runner are looked up anew on each call, because loading a scene replaces them.
    Scene& scene() { return engine.scene(); }
    Sequence_Runner& runner() { return engine.scene().sequences(); }
    // Frames stepped until done, or -1 if still not done after limit frames.
    int frames_until(const bool& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            engine.step(frame);
            // `done` refers to the flag that the sequence sets during the step, so each look sees
            // its current value.
            if (done) return i;
        }
        return -1;
    }
    Engine engine;
};

struct Wait_Case {
    const char* name;
    bool real_time;
    float time_scale;
    int frames;  // -1: never within 600 frames
};

TEST_F(SequenceTest, OneSecondWaitsCountTheRightClock) {
    // Each frame adds 1/60 s times the scale to the scaled clock: at 2 a second is full after 30
    // frames, at 0 it never is. The real clock ignores the scale and needs 60 each time.
    const Wait_Case cases[] = {
        {"scaled at 1", false, 1, 60}, {"scaled at 2", false, 2, 30}, {"scaled at 0", false, 0, -1},
        {"real at 1", true, 1, 60},    {"real at 2", true, 2, 60},    {"real at 0", true, 0, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.set_time_scale(c.time_scale);
        bool done = false;
        auto& owner = scene().create("owner");
        runner().start(owner, wait_then_set(c.real_time ? wait_real_seconds(1) : wait_seconds(1), done));
        EXPECT_EQ(frames_until(done, 600), c.frames);
        // At scale 0 the sequence is still waiting and holds a reference to this round's `done`.
        // Destroying the owner and running a frame drops it before the flag goes out of scope.
        scene().destroy(owner);
        engine.step(frame);
    }
}

struct Logger : Behaviour {
    // Must be set before the first step, as update uses it unchecked.
    std::vector<std::string>* log = nullptr;
    void update() override { log->push_back("update"); }
};

TEST_F(SequenceTest, RunsAtOnceToFirstWaitThenOncePerFrameInStartOrderAfterUpdates) {
    std::vector<std::string> log;
    auto& owner = scene().create("owner");
    owner.add<Logger>().log = &log;
    // `name` is a by-value parameter, so each coroutine keeps its own copy. The captured log is
    // reached through the lambda object itself, which must therefore stay alive while the
    // sequences run.
    auto body = [&log](std::string name) -> Sequence {
        for (int i = 0;; ++i) {
            log.push_back(name + std::to_string(i));
            co_await next_frame();
        }
    };
    runner().start(owner, body("a"));
    runner().start(owner, body("b"));
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0"}));
    engine.step(frame);
    engine.step(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "update", "a1", "b1", "update", "a2", "b2"}));
}

struct Starter : Behaviour {
    std::vector<std::string>* log = nullptr;
    bool started_sequence = false;
    void update() override {
        if (started_sequence) return;
        // Set before the start, so the sequence is started once however many frames follow.
        started_sequence = true;
        // The body runs up to its first wait inside this call, so "body" is logged before "after
        // start".
        scene().sequences().start(*this, [this]() -> Sequence {
            log->push_back("body");
            co_await next_frame();
            log->push_back("resumed");
        });
        log->push_back("after start");
    }
};

TEST_F(SequenceTest, SequenceStartedDuringFrameResumesInTheNextOne) {
    std::vector<std::string> log;
    scene().create("starter").add<Starter>().log = &log;
    engine.step(frame);
    // The runner has its turn after the updates of this same frame, but a sequence started during
    // the frame is passed over until the next.
    EXPECT_EQ(log, (std::vector<std::string>{"body", "after start"}));
    engine.step(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"body", "after start", "resumed"}));
}

// Gives the test below a behaviour that can own a sequence.
struct Idle : Behaviour {};

TEST_F(SequenceTest, DestroyedOwnerNeverResumesAndItsFrameIsFreed) {
    for (const bool behaviour_owner : {false, true}) {
        SCOPED_TRACE(behaviour_owner ? "behaviour owner" : "object owner");
        auto& object = scene().create("owner");
        auto& idle = object.add<Idle>();
        bool resumed = false, freed = false;
        auto body = [&]() -> Sequence {
            Frame_Guard guard{freed};
            co_await wait_seconds(0.5f);
            resumed = true;
        };
        const Sequence_Id id = behaviour_owner ? runner().start(idle, body) : runner().start(object, body);
        // The wait of 0.5 s needs 30 frames, so after 29 it is one frame short.
        for (int i = 0; i < 29; ++i) engine.step(frame);
        // Destroyed just before the frame in which the wait ends; freed only at that
        // frame's end, it must still not resume.
        scene().destroy(object);
        engine.step(frame);
        engine.step(frame);
        EXPECT_FALSE(resumed);
        EXPECT_TRUE(freed);
        EXPECT_FALSE(runner().is_running(id));
    }
}

TEST_F(SequenceTest, StartOnAGoneOwnerDoesNothing) {
    auto& object = scene().create("owner");
    Owner_Ref owner(object);
    // No frame follows: being doomed is enough for the owner to count as gone, although the object
    // still exists.
    scene().destroy(object);
    bool ran = false;
    EXPECT_EQ(runner().start(owner, [&]() -> Sequence {
        ran = true;
        co_return;
    }),
              no_sequence);
    // The body was never called, not even up to its first wait.
    EXPECT_FALSE(ran);
}

TEST_F(SequenceTest, StopFromOutsideAndFromWithin) {
    auto& a = scene().create("a");
    auto& b = scene().create("b");
    int ticks_a = 0, ticks_b = 0, ticks_self = 0;
    auto ticker = [](int& ticks) -> Sequence {
        for (;;) {
            co_await next_frame();
            ++ticks;
        }
    };
    const Sequence_Id first = runner().start(a, ticker(ticks_a));
    runner().start(a, ticker(ticks_a));
    const Sequence_Id on_b = runner().start(b, ticker(ticks_b));
    // Declared ahead of the start because the body reads it. The body does so only after its first
    // wait, when start has returned and the id is stored.
    Sequence_Id self = no_sequence;
    self = runner().start(b, [&]() -> Sequence {
        for (;;) {
            co_await next_frame();
            // Stopping from within does not cut the body off here: it loops round to the next wait
            // and is not resumed from there, so the count stays at 2.
            if (++ticks_self == 2) runner().stop(self);
        }
    });
    engine.step(frame);
    runner().stop(first);
    engine.step(frame);
    // Two tickers in the first frame and one in the second: 2 + 1.
    EXPECT_EQ(ticks_a, 3) << "the second ticker of a went on";
    runner().stop_all(a);
    engine.step(frame);
    engine.step(frame);
    EXPECT_EQ(ticks_a, 3);
    EXPECT_EQ(ticks_b, 4);
    EXPECT_EQ(ticks_self, 2);
    EXPECT_TRUE(runner().is_running(on_b));
    // Left over is the ticker on b; `first` and the self-stopping one were ended singly, the
    // second of a by stop_all.
    EXPECT_EQ(runner().running_count(), 1);
}

TEST_F(SequenceTest, WaitUntilResumesInTheFrameTheConditionHolds) {
    auto& owner = scene().create("owner");
    int checks = 0;
    bool open = false, done = false;
    runner().start(owner, wait_then_set(wait_until([&] {
                                            ++checks;
                                            return open;
                                        }),
                                        done));
    EXPECT_EQ(checks, 1) << "checked once when awaited";
    engine.step(frame);
    engine.step(frame);
    EXPECT_FALSE(done);
    open = true;
    engine.step(frame);
    EXPECT_TRUE(done);
    // One check when awaited and one in each of the three frames; the last finds the condition
    // true and the body goes on in that same frame.
    EXPECT_EQ(checks, 4);

    bool at_once = false;
    runner().start(owner, wait_then_set(wait_until([] { return true; }), at_once));
    EXPECT_TRUE(at_once) << "a condition that already holds does not wait";
}

TEST_F(SequenceTest, NestedStepRunsAtOnceAndTheParentGoesOnInTheFrameItEnds) {
    auto& owner = scene().create("owner");
    std::vector<std::string> log;
    auto child = [&log]() -> Sequence {
        log.push_back("child starts");
        co_await wait_seconds(0.1f);
        log.push_back("child ends");
    };
    runner().start(owner, [&]() -> Sequence {
        log.push_back("parent starts");
        co_await child();
        log.push_back("parent goes on");
        co_await child();
        log.push_back("parent ends");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
    // Six frames make up the child's 0.1 s. In the sixth the child ends, the parent goes on and
    // the second child starts, all within one step.
    for (int i = 0; i < 6; ++i) engine.step(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts", "child ends", "parent goes on",
                                             "child starts"}));
    for (int i = 0; i < 6; ++i) engine.step(frame);
    EXPECT_EQ(log.back(), "parent ends");
    EXPECT_EQ(runner().running_count(), 0);
}

TEST_F(SequenceTest, DroppingTheOwnerFreesNestedStepsToo) {
    auto& owner = scene().create("owner");
    bool child_freed = false, child_resumed = false;
    auto child = [&]() -> Sequence {
        Frame_Guard guard{child_freed};
        co_await wait_seconds(1);
        child_resumed = true;
    };
    // Only the outer sequence is known to the runner by its start; the child hangs on it and must
    // be freed together with it.
    runner().start(owner, [&]() -> Sequence { co_await child(); });
    engine.step(frame);
    scene().destroy(owner);
    engine.step(frame);
    engine.step(frame);
    EXPECT_TRUE(child_freed);
    EXPECT_FALSE(child_resumed);
}

TEST_F(SequenceTest, ExceptionInANestedStepEndsTheSequenceWithOneError) {
    set_log_to_stderr(false);
    std::vector<std::string> errors;
    const int listener = add_log_listener([&](const std::string& message, const std::string&, Log_Type type) {
        if (type == Log_Type::error) errors.push_back(message);
    });
    auto& owner = scene().create("owner");
    bool after = false;
    auto failing = []() -> Sequence {
        // Waiting first makes the exception come up during a step and not inside start().
        co_await next_frame();
        throw std::runtime_error("broken step");
    };
    const Sequence_Id id = runner().start(owner, [&]() -> Sequence {
        // The child's exception comes out of this co_await. The parent does not catch it, so
        // `after` stays false and the whole sequence ends.
        co_await failing();
        after = true;
    });
    engine.step(frame);
    // The cleanup stands before the checks because a failing ASSERT leaves the test at once, and
    // listener and log switch are global.
    remove_log_listener(listener);
    set_log_to_stderr(true);
    EXPECT_FALSE(after);
    EXPECT_FALSE(runner().is_running(id));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken step"), std::string::npos);
}

TEST_F(SequenceTest, KeptOwnersSequencesGoOnInTheNextScene) {
    engine.register_scene("next", [](Scene&) {});
    auto& kept = scene().create("kept");
    engine.keep_across_scenes(kept);
    auto& left = scene().create("left");
    bool kept_done = false, left_done = false;
    const Sequence_Id id = runner().start(kept, wait_then_set(wait_seconds(0.5f), kept_done));
    runner().start(left, wait_then_set(wait_seconds(0.5f), left_done));
    engine.step(frame);
    engine.load_scene("next");
    // The switch happens at the end of this step; from here on runner() is the new scene's.
    engine.step(frame);
    ASSERT_EQ(scene().name(), "next");
    EXPECT_TRUE(runner().is_running(id));
    // The sequence of `kept` came along under its old id, while that of `left` went with its
    // owner.
    EXPECT_EQ(runner().running_count(), 1);
    // With the two frames before the switch this makes 32, more than the 30 the wait needs, so
    // `left_done` would be set too if its sequence had survived.
    for (int i = 0; i < 30; ++i) engine.step(frame);
    EXPECT_TRUE(kept_done);
    EXPECT_FALSE(left_done);
}

}  // namespace
