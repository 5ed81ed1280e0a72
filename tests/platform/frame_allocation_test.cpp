/*
 * Measures heap use by reading a global allocation count before and after a run of frames. The
 * set-up may allocate freely; a short warm-up follows, and only then is the baseline read.
 * Sequences, tweens and animators all have to stay alive through the measured frames, otherwise
 * the test would prove nothing about a steady state.
 */
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/sequence_runner.h"
#include "platform/tween.h"

using namespace platform;

namespace {

// Gives the colour tween a component field to write to.
struct Tinted : Behaviour {
    Color color;
};

// Sequences waiting on every kind of wait, tweens of every kind and a playing
// animator: once running, a frame must not touch the heap.
TEST(FrameAllocationTest, SteadyFramesOfSequencesTweensAndAnimatorsDoNotAllocate) {
    Engine engine;
    Scene& scene = engine.scene();
    int ticks = 0;
    const long long at_setup = test_support::allocation_count();
    for (int i = 0; i < 20; ++i) {
        auto& object = scene.create("object");
        auto& tint = object.add<Tinted>();
        auto& animator = object.add<Animator>(std::vector<Animation_State>{{"walk", 0.5f, true, {{0.1f, "step"}}}});
        animator.on_event = [&ticks](const std::string&) { ++ticks; };
        // The endless loop keeps each sequence alive, so the measured frames resume existing
        // sequences and start none.
        scene.sequences().start(object, [&ticks]() -> Sequence {
            for (;;) {
                co_await next_frame();
                co_await wait_seconds(0.05f);
                co_await wait_real_seconds(0.05f);
                co_await wait_until([&ticks] { return ticks > 0; });
                ++ticks;
            }
        });
        auto& tweens = scene.tweens();
        // Tweens last 100 s while the test runs 130 frames, about 2.2 s, so none finishes while
        // allocations are counted.
        tweens.move(object, {5, 5, 0}, 100);
        tweens.punch_scale(object, {0.2f, 0.2f}, 100);
        tweens.shake_position(object, 100, 0.3f, 1000);
        tweens.color(tint, tint.color, Color{0, 0, 0, 1}, 100);
        tweens.value(object, [] { return 0.0f; }, [&ticks](float) { ++ticks; }, 1, 100);
    }
    // Guards against a counter that is not hooked in: it would stay at zero and let the real check
    // below pass for nothing.
    ASSERT_GT(test_support::allocation_count(), at_setup) << "the counter sees the set-up";
    // Warm-up frames, so that first-time growth of buffers falls before the baseline.
    for (int i = 0; i < 10; ++i) engine.step(1.0f / 60);
    const long long before = test_support::allocation_count();
    // 120 frames are 2 s, enough for the 0.05 s waits to come round many times.
    for (int i = 0; i < 120; ++i) engine.step(1.0f / 60);
    EXPECT_EQ(test_support::allocation_count() - before, 0);
    EXPECT_GT(ticks, 0);
}

}  // namespace
