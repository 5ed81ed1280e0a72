/*
 * Checks that backdrop layers turn with scaled time, each by its own factor. At base speed 1, two
 * seconds turn Sky_1 by 30, Sky_3 by 10 and start_1 by -30; at time scale 0 they rest.
 */
#include <gtest/gtest.h>

#include "core/BackGround_Control.h"
#include "platform/engine.h"

TEST(BackdropTest, LayersTurnByTheirFactorsAndStopAtSpeedZero) {
    platform::Engine engine;
    auto& s = engine.scene();
    auto& control = s.create("Back").add<BackGround_Control>();
    control.Sky_1 = &s.create("Sky_1");
    control.Sky_3 = &s.create("Sky_3");
    control.start_1 = &s.create("start_1");
    control.Sky_rotate_Base_speed = 1;
    engine.step(0);
    engine.step(2);
    EXPECT_FLOAT_EQ(control.Sky_1->local_rotation, 30);
    EXPECT_FLOAT_EQ(control.Sky_3->local_rotation, 10);
    EXPECT_FLOAT_EQ(control.start_1->local_rotation, -30);
    engine.set_time_scale(0);
    engine.step(2);
    EXPECT_FLOAT_EQ(control.Sky_1->local_rotation, 30);
}
