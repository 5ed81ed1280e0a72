/*
 * Steps a real engine in frames of 0.1 s and checks what a trail and a particle burst hold
 * afterwards. The trail tests move the object before each step, because the step is what records a
 * position. The burst tests need at least one step before there are particles to read. Each test
 * builds its own engine, but the shared random source outlives them, so the last test seeds it
 * again before relying on a roll.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/render/particle_burst.h"
#include "platform/render/trail_renderer.h"

using namespace platform;

namespace {

constexpr float frame = 0.1f;

TEST(TrailRenderer, KeepsRecentPositionsForItsTime) {
    Engine engine;
    auto& o = engine.scene().create("dash");
    auto& trail = o.add<Trail_Renderer>();
    trail.time = 0.25f;
    for (int i = 0; i < 5; ++i) {
        o.local_position.x = static_cast<float>(i);
        engine.step(frame);
    }
    // Points live 0.25 s: those of the last three frames remain, oldest first.
    ASSERT_EQ(trail.points().size(), 3u);
    // After the fifth step the points at x 4, 3 and 2 are 0, 0.1 and 0.2 s old, while x 1 at 0.3 s
    // has passed the limit.
    EXPECT_EQ(trail.points().front().position.x, 2);
    EXPECT_EQ(trail.points().back().position.x, 4);

    // Standing still adds nothing; the old points run out.
    for (int i = 0; i < 3; ++i) engine.step(frame);
    // The x 4 point would now be 0.3 s old, yet one point is expected: a resting trail keeps a
    // single point instead of emptying.
    EXPECT_EQ(trail.points().size(), 1u);
    trail.clear();
    EXPECT_TRUE(trail.points().empty());
}

TEST(TrailRenderer, NeverGrowsPastItsCapacity) {
    Engine engine;
    auto& o = engine.scene().create("fast");
    auto& trail = o.add<Trail_Renderer>();
    // A long time makes capacity, not age, the reason for points to go.
    trail.time = 1000;
    for (size_t i = 0; i < Trail_Renderer::capacity + 20; ++i) {
        o.local_position.x = static_cast<float>(i);
        engine.step(frame);
    }
    EXPECT_EQ(trail.points().size(), Trail_Renderer::capacity);
    // The last loop index is capacity + 19, so the newest point stays and the oldest make room.
    EXPECT_EQ(trail.points().back().position.x, static_cast<float>(Trail_Renderer::capacity + 19));
}

TEST(ParticleBurst, EmitsOnceFadesOutAndCanRemoveItsObject) {
    Engine engine;
    auto& o = engine.scene().create("pop");
    auto& burst = o.add<Particle_Burst>();
    burst.count = 12;
    burst.lifetime = 0.5f;
    burst.destroy_when_done = true;
    engine.step(frame);
    ASSERT_EQ(burst.particles().size(), 12u);
    for (const auto& p : burst.particles()) EXPECT_GT(p.position.length(), 0);
    // Five more frames bring the total to 0.6 s, past the 0.5 s lifetime. The object is then gone,
    // so the references to it and its burst must not be used below.
    for (int i = 0; i < 5; ++i) engine.step(frame);
    EXPECT_EQ(engine.scene().find_object("pop"), nullptr);
}

// Effects draw from their own source: a burst leaves the colony's rolls alone.
TEST(ParticleBurst, SameSeedSameSprayAndTheSharedSourceUntouched) {
    auto spray = [] {
        Engine engine;
        platform::random().seed(42);
        engine.scene().create("a").add<Particle_Burst>().seed = 7;
        engine.step(frame);
        // Rolled after the burst has emitted: had the burst drawn from the shared source, this
        // would no longer be the first number after seed 42, which the last line compares it with.
        const int roll = platform::random().roll();
        return std::pair{engine.scene().find<Particle_Burst>()->particles()[3].position, roll};
    };
    const auto first = spray(), second = spray();
    EXPECT_EQ(first.first, second.first);
    platform::random().seed(42);
    EXPECT_EQ(first.second, platform::random().roll());
}

}  // namespace
