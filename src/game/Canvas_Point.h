#pragma once
// Where a world point lies on the canvas, in reference pixels: widgets that follow
// things of the ship (name tags, bay labels) are placed through it.
#include "platform/math.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

platform::Vec2 World_To_Canvas(const platform::Camera& camera, const platform::Canvas& canvas, platform::Vec2 world);

// What World_To_Canvas reads of the camera and the canvas: while it stays the same,
// so does every canvas point, and widgets over still things need no new place.
struct Canvas_View {
    platform::Vec2 center;
    float pixels_per_unit = 0;
    int width = 0, height = 0;
    platform::Vec2 window;
    float canvas_scale = 0;
    friend bool operator==(const Canvas_View&, const Canvas_View&) = default;
};
Canvas_View View_Of(const platform::Camera& camera, const platform::Canvas& canvas);
