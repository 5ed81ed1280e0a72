/*
 * Turns a press inside a room's bay into opening its panel. The cheap tests come first, and the
 * canvas and cat lookups run only for a press within the bay.
 */
#include "rooms/Room_Tap.h"

#include <cmath>

#include "colony/Cat_Pick.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/widgets/canvas.h"
#include "ui/UI_Manager.h"

// The edges count as inside: with a centre of 10 and a half width of 3, x from 7 to 13 matches.
bool Room_Tap::Contains(platform::Vec2 world) const {
    const platform::Vec2 center = object().position().xy();
    return std::abs(world.x - center.x) <= half_size.x && std::abs(world.y - center.y) <= half_size.y;
}

void Room_Tap::update() {
    const platform::Input& input = scene().engine().input();
    if (!input.pointer_down()) return;
    auto* ui = UI_Manager::Instance();
    if (!ui || ui->Cur_panel != Panel_name::Null) return;
    // Both are looked up at the first press that needs them and then kept.
    if (!camera_) camera_ = scene().find<platform::Camera>();
    if (!canvas_) canvas_ = scene().find<platform::Canvas>();
    if (!camera_) return;
    const platform::Vec2 pointer = input.pointer_position();
    const platform::Vec2 world = camera_->screen_to_world(pointer);
    // Only the room under the pointer asks the interface: every room asking walked
    // the whole canvas once per room on each press.
    if (!Contains(world)) return;
    if (canvas_ && canvas_->hit_at(canvas_->to_reference(pointer))) return;
    if (Cat_Under(world)) return;
    if (on_tap) on_tap();
    else ui->Btn_Open_panel(enum_name(panel));
}
