#pragma once
// The pictures of the rooms that have behaviour: a machine or furniture for each
// kind, standing on the bay's floor, and the lamp that shows the room's state
// (green working, grey stopped, red in error) so the player sees why a room waits.
#include "platform/render/sprite_registry.h"
#include "core/Room_types.h"

namespace art {

// Pictures are 100 pixels to the world unit; a room's furniture is 2.4 by 1.6 units.
inline constexpr int room_furniture_width = 240;
inline constexpr int room_furniture_height = 160;
inline constexpr int room_lamp_pixels = 36;

// A workshop line's station, 1.1 by 1.4 units; the working one shows its press down.
inline constexpr int workshop_station_width = 110;
inline constexpr int workshop_station_height = 140;
// The bridge's screen (two pictures it alternates) and its fuel gauge.
inline constexpr int bridge_screen_width = 116;
inline constexpr int bridge_screen_height = 62;
inline constexpr int fuel_gauge_width = 30;
inline constexpr int fuel_gauge_height = 120;

// The training room's board, 1.2 by 1.6 units, with chalk on it while a lesson runs,
// and a student's desk, 0.7 by 0.6 units.
inline constexpr int teach_board_width = 120;
inline constexpr int teach_board_height = 160;
inline constexpr int teach_desk_width = 70;
inline constexpr int teach_desk_height = 60;

platform::Bitmap paint_room_furniture(Room_name kind);
platform::Bitmap paint_teach_board(bool teaching);
platform::Bitmap paint_teach_desk();
platform::Bitmap paint_workshop_station(bool working);
platform::Bitmap paint_bridge_screen(int picture);
platform::Bitmap paint_fuel_gauge(bool fill);
platform::Bitmap paint_room_lamp(Room_state_type state);
// The lab screen's double helix; it wraps top to bottom, so it can scroll.
inline constexpr int gene_strip_width = 64;
inline constexpr int gene_strip_height = 76;
platform::Bitmap paint_gene_strip();
platform::Sprite_Id gene_strip(platform::Sprite_Registry& sprites);

// Registered under "room/<kind>" and "room_lamp/<state>".
platform::Sprite_Id room_furniture(platform::Sprite_Registry& sprites, Room_name kind);
platform::Sprite_Id room_lamp(platform::Sprite_Registry& sprites, Room_state_type state);
// Registered as "bridge_screen/<n>" and "fuel_gauge/back", "fuel_gauge/fill".
platform::Sprite_Id bridge_screen(platform::Sprite_Registry& sprites, int picture);
platform::Sprite_Id fuel_gauge(platform::Sprite_Registry& sprites, bool fill);
// Registered as "room/workshop_station/<0|1>".
platform::Sprite_Id workshop_station(platform::Sprite_Registry& sprites, bool working);
// Registered as "room/teach_board/<0|1>" and "room/teach_desk".
platform::Sprite_Id teach_board(platform::Sprite_Registry& sprites, bool teaching);
platform::Sprite_Id teach_desk(platform::Sprite_Registry& sprites);

}  // namespace art
