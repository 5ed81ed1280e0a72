#include "game/Canvas_Point.h"

#include "platform/camera.h"
#include "platform/widgets/canvas.h"

platform::Vec2 World_To_Canvas(const platform::Camera& camera, const platform::Canvas& canvas, platform::Vec2 world) {
    return World_To_Canvas(View_Of(camera, canvas), world);
}

platform::Vec2 World_To_Canvas(const Canvas_View& view, platform::Vec2 world) {
    platform::Vec2 screen = view.camera->world_to_screen(world, view.center);
    // The camera fills the window; its viewport can lag the window by a frame.
    screen = {screen.x * view.window.x / static_cast<float>(view.width),
              screen.y * view.window.y / static_cast<float>(view.height)};
    return view.canvas->to_reference(screen);
}

Canvas_View View_Of(const platform::Camera& camera, const platform::Canvas& canvas) {
    return {&camera, &canvas, camera.center(), camera.pixels_per_unit(), camera.viewport_width(), camera.viewport_height(),
            canvas.window_size(), canvas.to_window({1, 0}).x};
}
