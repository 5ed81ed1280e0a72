// The bridge light: a dark start of up to ten seconds, then half-sine pulses of
// the light's intensity, each followed by a dark pause.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/random.h"
#include "starmap/Ship_light.h"

namespace {

TEST(ShipLight, PulsesInHalfSinesWithDarkPausesBetween) {
    // Seeded before the light is added, since its random start is read right after that, before
    // any step.
    platform::random().seed(4);
    platform::Engine engine;
    auto& object = engine.scene().create("light");
    auto& glow = object.add<platform::Light_2D>();
    auto& light = object.add<Ship_light>();
    light.light_mask = &glow;
    glow.intensity = 0;
    const float start = light.Gap_Cur_time;
    EXPECT_GE(start, 0);
    EXPECT_LE(start, 10);

    constexpr float dt = 0.01f;
    // sin(speed * t) returns to zero after pi / speed seconds: at speed 2, about 1.57 s.
    const float pulse = 3.14159265f / light.speed;
    float t = 0, lit_from = -1, dark_from = -1, brightest = 0;
    // Runs one second past the end of the pause, so that the last intensity read belongs to the
    // second pulse.
    for (; t < start + pulse + light.Gap + 1; t += dt) {
        engine.step(dt);
        brightest = std::max(brightest, glow.intensity);
        // Minus one means not seen yet, so each time is recorded only once.
        if (glow.intensity > 0 && lit_from < 0) lit_from = t;
        if (lit_from >= 0 && glow.intensity <= 0 && dark_from < 0) dark_from = t;
        // Stops 0.05 s, five steps, short of the pause's end, where the next pulse may already
        // begin.
        if (dark_from >= 0 && t < dark_from + light.Gap - 0.05f) {
            ASSERT_EQ(glow.intensity, 0) << "dark while it pauses, t=" << t;
        }
    }
    EXPECT_NEAR(lit_from, start, 0.05f) << "dark until the random start";
    EXPECT_NEAR(dark_from - lit_from, pulse, 0.05f) << "one half sine";
    EXPECT_NEAR(brightest, light.Max_Light_value, 0.01f);
    EXPECT_GT(glow.intensity, 0) << "the next pulse after the pause";
}

}  // namespace
