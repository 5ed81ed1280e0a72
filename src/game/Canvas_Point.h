#pragma once
// Where a world point lies on the canvas, in reference pixels: widgets that follow
// things of the ship (name tags, bay labels) are placed through it.
#include "platform/math.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

platform::Vec2 World_To_Canvas(const platform::Camera& camera, const platform::Canvas& canvas, platform::Vec2 world);
