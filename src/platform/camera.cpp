/*
 * Both conversions scale by pixels_per_unit about the viewport's middle and flip y, so with the
 * same centre each undoes the other.
 */
#include "platform/camera.h"

#include <algorithm>

namespace platform {

void Camera::set_viewport(int width_px, int height_px) {
    width_ = std::max(width_px, 1);
    height_ = std::max(height_px, 1);
}

float Camera::pixels_per_unit() const {
    // The viewport's height spans twice orthographic_size: 720 pixels at size 5 give 72 pixels per
    // unit. The floor keeps the divisor above zero.
    return static_cast<float>(height_) / (2 * std::max(orthographic_size, 0.0001f));
}

Vec2 Camera::screen_to_world(Vec2 pixel) const {
    const float ppu = pixels_per_unit();
    const Vec2 c = center();
    return {c.x + (pixel.x - width_ * 0.5f) / ppu, c.y - (pixel.y - height_ * 0.5f) / ppu};
}

Vec2 Camera::world_to_screen(Vec2 world, Vec2 c) const {
    const float ppu = pixels_per_unit();
    return {width_ * 0.5f + (world.x - c.x) * ppu, height_ * 0.5f - (world.y - c.y) * ppu};
}

}  // namespace platform
