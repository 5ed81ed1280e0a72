#pragma once
// A room's idle animation: a few frames drawn over its furniture, the same size and
// pivot, so they line up: the workshop's pipes puff, the lab's tank bubbles, the
// bridge's lights chase, the press's outlets blink, and so on for each kind.
#include "core/Room_types.h"
#include "platform/render/sprite_registry.h"

namespace art {

inline constexpr int room_idle_frames = 4;

platform::Bitmap paint_room_idle(Room_name kind, int frame);
// Registered as "room_idle/<kind>/<frame>".
platform::Sprite_Id room_idle(platform::Sprite_Registry& sprites, Room_name kind, int frame);

}  // namespace art
