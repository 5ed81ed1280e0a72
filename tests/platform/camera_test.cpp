#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine.h"

using namespace platform;

namespace {

class CameraTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CameraTest, ScreenAndWorldRoundTrip) {
    Engine engine;
    auto& o = engine.scene().create("Main Camera");
    o.local_position = {3, -2, -10};
    auto& cam = o.add<Camera>();
    cam.orthographic_size = 5.75f;
    const auto [w, h] = GetParam();
    cam.set_viewport(w, h);

    // The centre of the screen is the camera; the top edge is 5.75 units up.
    const Vec2 mid = cam.screen_to_world({w / 2.0f, h / 2.0f});
    EXPECT_NEAR(mid.x, 3, 1e-4f);
    EXPECT_NEAR(mid.y, -2, 1e-4f);
    EXPECT_NEAR(cam.screen_to_world({w / 2.0f, 0}).y, 3.75f, 1e-4f);
    EXPECT_NEAR(cam.screen_to_world({0, h / 2.0f}).x, 3 - 5.75f * w / h, 1e-3f);

    for (Vec2 p : {Vec2{0, 0}, Vec2{float(w), float(h)}, Vec2{17.5f, 640.25f}, Vec2{w * 0.9f, 3}}) {
        const Vec2 back = cam.world_to_screen(cam.screen_to_world(p));
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }

    // A shake moves what is seen and what is pointed at alike.
    cam.shake_offset = {0.5f, 0.25f};
    const Vec2 shaken = cam.screen_to_world({w / 2.0f, h / 2.0f});
    EXPECT_NEAR(shaken.x, 3.5f, 1e-4f);
    EXPECT_NEAR(shaken.y, -1.75f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Viewports, CameraTest, ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
