#include "core/Input_Manager.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"

void Input_Manager::Init_Instance() { trigger_mask_ = platform::layer_mask({"Trigger"}); }

// The field stands as long as its scene, so it is searched for once: searching on
// every press cost more than all the rest a press does.
bool Input_Manager::Battle_Over() {
    if (!arena_owner_ || arena_owner_->object().is_destroyed()) {
        arena_ = scene().find<Drag_Arena>();
        auto* owner = dynamic_cast<platform::Behaviour*>(arena_);
        arena_owner_ = owner ? owner->handle_as<platform::Behaviour>() : platform::Handle<platform::Behaviour>{};
    }
    return arena_owner_ && arena_->Battle_Over();
}

void Input_Manager::update() {
    const platform::Input& input = scene().engine().input();
    // Cleared on each update, so a press or release is seen for one frame only.
    Mouse_Down = false;
    Mouse_Up = false;
    mouse_scroll = input.scroll_wheel();
    if (input.pointer_down()) {
        Mouse_Down = true;
        if (Battle_Over()) return;
        if (!On_Drag) Drag_Trigger();
    }
    if (input.pointer_up()) {
        Mouse_Up = true;
        if (!Battle_Over()) On_Drag = false;
    } else if (On_Drag && Battle_Over()) {
        On_Drag = false;
    }
}

void Input_Manager::Drag_Trigger() {
    const platform::Vec3 point = Get_Mouse_World_Pos();
    if (check_mouse) check_mouse->set_position(point);
    // A point query: what lies under the pointer. A short ray from the pointer would
    // miss the very shape it starts inside.
    if (scene().physics().overlap_point(point.xy(), trigger_mask_, hits_) == 0) return;
    // The first hit that carries a Drag_Target wins; the shapes after it are not asked.
    for (platform::Game_Object* hit : hits_) {
        if (auto* target = hit->get<Drag_Target>()) {
            platform::log_info(hit->name);
            target->Drag_Trigger();
            On_Drag = true;
            return;
        }
    }
    // There is at least one hit here, because a count of 0 returned above.
    platform::log_info(hits_.front()->name);
}

platform::Vec3 Input_Manager::Get_Mouse_World_Pos() const {
    const platform::Vec2 pixel = scene().engine().input().pointer_position();
    const platform::Camera* camera = scene().find<platform::Camera>();
    // Without a camera the pixel position is used as the world position.
    const platform::Vec2 world = camera ? camera->screen_to_world(pixel) : pixel;
    return {world.x, world.y, drag_depth};
}
