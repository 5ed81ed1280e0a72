#pragma once
// The interface's frames and buttons, drawn 9-slice friendly: rounded corners and
// outlines live in the border, the middle is flat so it stretches to any size.
// Plus the few small icons the shell needs.
#include "platform/render/sprite_registry.h"

namespace art {

enum class Ui_Frame { panel, button, button_pressed, button_disabled, slot, bar_back, bar_fill, top_bar };
enum class Ui_Icon { close, speed_1, speed_2, level_up };

// The hue at an angle in degrees, counter-clockwise from the rightward axis.
using Hue_Of = platform::Color (*)(float angle);

platform::Bitmap paint_ui_frame(Ui_Frame frame);
// A hue ring, its inside left clear: each pixel takes the hue of its direction from the centre.
platform::Bitmap paint_colour_wheel(Hue_Of hue);
// A white dot with a dark rim, tinted by its image: a marker, a swatch.
platform::Bitmap paint_ui_dot();
platform::Bitmap paint_ui_icon(Ui_Icon icon);
// Registered as "ui/frame/<n>" and "ui/icon/<n>".
platform::Sprite_Id ui_frame_sprite(platform::Sprite_Registry& sprites, Ui_Frame frame);
platform::Sprite_Id ui_icon_sprite(platform::Sprite_Registry& sprites, Ui_Icon icon);
// "ui/colour_wheel" and "ui/dot".
platform::Sprite_Id colour_wheel_sprite(platform::Sprite_Registry& sprites, Hue_Of hue);
platform::Sprite_Id ui_dot_sprite(platform::Sprite_Registry& sprites);

}  // namespace art
