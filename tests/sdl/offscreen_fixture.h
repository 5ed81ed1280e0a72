#pragma once
// An engine with an offscreen window of 200 x 200 pixels and a camera of size 5
// at the origin: 20 pixels per world unit, the origin at pixel (100, 100).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Draw_Layers.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/bitmap.h"
#include "platform/sdl/sdl_app.h"

namespace offscreen {

inline constexpr platform::Rgba8 background{51, 51, 51, 255};

class Offscreen_Test : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_log_to_stderr(false);
        Register_Draw_Layers();  // as the game does at start-up
        platform::sdl::Window_Options options;
        options.width = options.height = 200;
        options.offscreen = true;
        options.font_path = STARCATS_FONT_PATH;
        ASSERT_TRUE(app.open(options));
    }
    void TearDown() override { platform::set_log_to_stderr(true); }

    // Builds the scene, draws one frame and reads it back.
    void render(const std::function<void(platform::Scene&)>& build, int frames = 1) {
        engine.register_scene("Test", [build](platform::Scene& s) {
            auto& cam = s.create("Main Camera").add<platform::Camera>();
            cam.orthographic_size = 5;
            cam.background = {0.2f, 0.2f, 0.2f, 1};
            build(s);
        });
        engine.load_scene_now("Test");
        app.run_frames(frames);
        ASSERT_TRUE(app.read_pixels(rgba, width, height));
    }
    platform::Rgba8 pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }

    platform::Engine engine;
    platform::sdl::Sdl_App app{engine};
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
};

}  // namespace offscreen
