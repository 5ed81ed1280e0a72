#pragma once
// The interface's frames and buttons, drawn 9-slice friendly: rounded corners and
// outlines live in the border, the middle is flat so it stretches to any size.
// Plus the few small icons the shell needs.
#include "platform/render/sprite_registry.h"

namespace art {

enum class Ui_Frame { panel, button, button_pressed, button_disabled, slot, bar_back, bar_fill, top_bar };
enum class Ui_Icon { close, speed_1, speed_2, level_up };

platform::Bitmap paint_ui_frame(Ui_Frame frame);
platform::Bitmap paint_ui_icon(Ui_Icon icon);
// Registered as "ui/frame/<n>" and "ui/icon/<n>".
platform::Sprite_Id ui_frame_sprite(platform::Sprite_Registry& sprites, Ui_Frame frame);
platform::Sprite_Id ui_icon_sprite(platform::Sprite_Registry& sprites, Ui_Icon icon);

}  // namespace art
