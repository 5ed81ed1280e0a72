#pragma once
// Opens a room's panel when the player taps the room's bay, unless the tap landed
// on the interface or on a cat in front of the room, or a panel is already open.
#include <functional>

#include "platform/math.h"
#include "platform/scene.h"
#include "ui/Panel_name.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

class Room_Tap : public platform::Behaviour {
public:
    Panel_name panel = Panel_name::Null;
    platform::Vec2 half_size;  // of the bay, around the room's position
    // A room that decides for itself what its tap opens; the panel by name otherwise.
    std::function<void()> on_tap;

    void update() override;
    bool Contains(platform::Vec2 world) const;

private:
    platform::Camera* camera_ = nullptr;
    platform::Canvas* canvas_ = nullptr;
};
