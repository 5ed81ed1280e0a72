/*
 * Shows the state of Command_Room as pictures in the bay. start finds the room on the same object
 * and builds the parts; update then compares the room's screen flag and fuel with what was last
 * shown and touches a picture only when they differ. Without a room both do nothing.
 */
#include "starmap/Command_Room_View.h"

#include <cmath>

#include "art/room_art.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "rooms/View_Part.h"
#include "starmap/Command_Room.h"
#include "starmap/Ship_light.h"

namespace {

platform::Sprite_Renderer& Add_Part(platform::Game_Object& parent, const char* name, platform::Vec3 at,
                                    platform::Sprite_Id sprite, int order) {
    auto& renderer = Add_View_Part(parent, name, at, draw_layer::Room, order);
    renderer.sprite = sprite;
    return renderer;
}

}  // namespace

void Command_Room_View::start() {
    room_ = object().get<Command_Room>();
    if (!room_) return;
    auto& sprites = scene().engine().sprites();
    const platform::Vec3 floor = room_->Work_Position();
    // Sideways the parts follow the object's own position, while their height comes from the work
    // point on the floor.
    const platform::Vec3 middle{object().position().x, floor.y, 0};
    screen_ = &Add_Part(object(), "screen", middle + screen_at, art::bridge_screen(sprites, 0), 1);
    Add_Part(object(), "fuel_gauge", middle + gauge_at, art::fuel_gauge(sprites, false), 1);
    // The fill lies at the same spot as the gauge, one order higher, so it is drawn over it.
    fill_ = &Add_Part(object(), "fuel_fill", middle + gauge_at, art::fuel_gauge(sprites, true), 2).object();
    shown_text_1_ = room_->is_text_1;
    auto& light = scene().create("Ship_light", &object());
    light.set_position(middle + light_at);
    auto& glow = light.add<platform::Light_2D>();
    glow.radius = light_radius;
    glow.color = light_color;
    glow.intensity = 0;
    glow.sorting_layer = draw_layer::Room;
    glow.order_in_layer = 3;
    light.add<Ship_light>().light_mask = &glow;
}

void Command_Room_View::update() {
    if (!room_) return;
    if (room_->is_text_1 != shown_text_1_) {
        shown_text_1_ = room_->is_text_1;
        screen_->sprite = art::bridge_screen(scene().engine().sprites(), shown_text_1_ ? 0 : 1);
    }
    // Whole percents are enough for the eye, and spare the renderer a change every frame.
    const float fraction = std::round(room_->Oil_Fraction() * 100) / 100;
    // A tank at 0.734 shows as 0.73 and stays untouched until the rounded value changes. The
    // starting value of -1 matches no fraction, so the first update sets the scale.
    if (fraction == shown_fraction_) return;
    shown_fraction_ = fraction;
    fill_->local_scale = {1, fraction};
}
