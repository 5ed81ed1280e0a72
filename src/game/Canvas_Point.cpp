/*
 * Turns a world point into canvas reference pixels by way of camera pixels and window pixels, and
 * gathers the values those steps depend on so that callers can compare them.
 */
#include "game/Canvas_Point.h"

#include "platform/camera.h"
#include "platform/widgets/canvas.h"

platform::Vec2 World_To_Canvas(const platform::Camera& camera, const platform::Canvas& canvas, platform::Vec2 world) {
    platform::Vec2 screen = camera.world_to_screen(world);
    // The camera fills the window; its viewport can lag the window by a frame.
    const platform::Vec2 window = canvas.window_size();
    // With a viewport 800 wide and a window 1600 wide, x 400 becomes 800 before the canvas
    // converts it.
    screen = {screen.x * window.x / static_cast<float>(camera.viewport_width()),
              screen.y * window.y / static_cast<float>(camera.viewport_height())};
    return canvas.to_reference(screen);
}

Canvas_View View_Of(const platform::Camera& camera, const platform::Canvas& canvas) {
    return {camera.center(), camera.pixels_per_unit(), camera.viewport_width(), camera.viewport_height(),
            canvas.window_size(), canvas.to_window({1, 0}).x};
}
