#pragma once
// The view onto the world: orthographic, centred on its object plus a shake offset,
// `orthographic_size` world units from the centre to the top edge. The backend sets
// the viewport; the game converts pointer positions with it. Screen pixels run from
// the top-left corner with y downwards, world y runs upwards.
#include "platform/math.h"
#include "platform/scene.h"

namespace platform {

class Camera : public Behaviour {
public:
    float orthographic_size = 5;
    Vec2 shake_offset;  // added to the position; the shake tween drives it
    Color background{0.03f, 0.04f, 0.09f, 1};

    void set_viewport(int width_px, int height_px);
    int viewport_width() const { return width_; }
    int viewport_height() const { return height_; }

    Vec2 center() const { return object().position().xy() + shake_offset; }
    float pixels_per_unit() const;
    Vec2 screen_to_world(Vec2 pixel) const;
    Vec2 world_to_screen(Vec2 world) const { return world_to_screen(world, center()); }
    // For many points at once: the centre read once.
    Vec2 world_to_screen(Vec2 world, Vec2 center) const;

private:
    int width_ = 1280, height_ = 720;
};

}  // namespace platform
