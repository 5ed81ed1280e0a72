/*
 * Builds three incubators in start, whatever the room's level, and in update copies the room's
 * state onto them. Each incubator is a root with its stand, water, egg and glass stacked in that
 * order, so the egg appears behind the glass and in front of the water. The room names the clip
 * and counts its starts; the view keeps the last name and serial it acted on and calls the
 * animator only when one differs. Without a room on the same object nothing is built, and update
 * does nothing.
 */
#include "rooms/Incubate_View.h"

#include <cmath>

#include "art/hatchery_art.h"
#include "art/item_art.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "rooms/Incubate_Room.h"

namespace {

constexpr float pi = 3.14159265f;

// The names must match those the room writes into Incubate_Modle::an. The egg's rocking is worked
// out in update from the clip's progress.
std::vector<platform::Animation_State> incubator_clips() {
    return {{"incubate", 1.2f, true, {}}, {"incubate_normal", 0.6f, false, {}}};
}

}  // namespace

platform::Sprite_Renderer& Incubate_View::Add(platform::Game_Object& parent, const char* name, platform::Vec3 local,
                                             platform::Sprite_Id sprite, int order) {
    auto& part = scene().create(name, &parent);
    part.local_position = local;
    auto& renderer = part.add<platform::Sprite_Renderer>(sprite);
    renderer.sorting_layer = draw_layer::Room;
    renderer.order_in_layer = order;
    return renderer;
}

void Incubate_View::start() {
    room_ = object().get<Incubate_Room>();
    if (!room_) return;
    auto& sprites = scene().engine().sprites();
    const platform::Vec3 floor = room_->Work_Position();
    // Across, the bay's own position counts; in height, the work point lowered by stand_drop.
    // update repeats this sum, so the two must stay alike.
    const platform::Vec3 centre{object().position().x, floor.y - stand_drop, 0};
    for (size_t i = 0; i < incubators_.size(); ++i) {
        Incubator& cell = incubators_[i];
        cell.root = &scene().create("Incubate_Modle", &object());
        cell.root->set_position(centre);
        cell.root->local_scale = {incubator_scale, incubator_scale};
        cell.stand = &Add(*cell.root, "stand", {}, art::incubator_sprite(sprites), 10);
        cell.water = &Add(*cell.root, "water", {0, water_height, 0}, art::incubator_water_sprite(sprites), 11);
        cell.egg = &Add(*cell.root, "Egg_modle", {0, egg_height, 0}, art::item_icon(sprites, Material_type::卵), 12);
        Add(*cell.root, "glass", {}, art::incubator_glass_sprite(sprites), 13);
        cell.an = &cell.egg->object().add<platform::Animator>(incubator_clips());
        cell.egg->object().set_active(false);
    }
    auto& gauge = scene().create("battery_gauge", &object());
    // Starts half the gauge's length, 0.5 units, to the left of the bay's centre.
    gauge.set_position(centre + platform::Vec3{-gauge_length / 2, gauge_height, 0});
    auto& back = Add(gauge, "back", {}, art::gauge_bar_sprite(sprites), 10);
    back.color = {0.1f, 0.09f, 0.19f, 0.8f};
    gauge_fill_ = &Add(gauge, "fill", {}, art::gauge_bar_sprite(sprites), 11);
    gauge_fill_->color = {0.45f, 0.9f, 0.45f, 1};
}

void Incubate_View::update() {
    if (!room_) return;
    const float t = static_cast<float>(time().time);
    const int shown = room_->Max_Incubate_Count;
    const platform::Vec3 centre{object().position().x, room_->Work_Position().y - stand_drop, 0};
    for (size_t i = 0; i < incubators_.size(); ++i) {
        Incubator& cell = incubators_[i];
        const Incubate_Modle& modle = room_->egg_modle[i];
        // Spare incubators are hidden rather than destroyed, so a level gained only has to show
        // one more. Two shown give columns -0.5 and 0.5, which is 0.55 units either side of the
        // centre; three give -1, 0 and 1, which is 1.1 units apart.
        cell.root->set_active(static_cast<int>(i) < shown);
        // The incubators in use stand centred in the bay.
        const float column = static_cast<float>(i) - static_cast<float>(shown - 1) / 2;
        // Placed again only when off its place: a placement makes the physics look again.
        const platform::Vec3 place = centre + platform::Vec3{column * incubator_spacing, 0, 0};
        if (cell.root->position() != place) cell.root->set_position(place);
        cell.egg->object().set_active(modle.Egg_modle);
        cell.water->main_tex_offset = {water_speed * t, 0};
        cell.stand->inner_outline_thickness = room_->room_outline;
        // The name catches a stop or a change of clip; the serial catches the same clip started
        // again, which the name alone would miss.
        if (modle.an != cell.shown_clip || modle.clip_serial != cell.shown_serial) {
            cell.shown_clip = modle.an;
            cell.shown_serial = modle.clip_serial;
            if (modle.an.empty()) cell.an->stop();
            else cell.an->play(modle.an);
        }
        // The egg rocks while it incubates; the closing clip settles it.
        const bool rocking = cell.an->is_playing() && cell.an->state_name() == "incubate";
        const float phase = cell.an->normalized_time();
        // One full swing per clip: 9 degrees at a quarter, back to 0 at half, -9 at three
        // quarters. It is 0 at both ends, so repeats join without a jump.
        cell.egg->object().local_rotation = rocking ? rock_degrees * std::sin(2 * pi * phase) : 0;
        const float settle = cell.an->state_name() == "incubate_normal" && cell.an->is_playing() ? 1 - phase : 0;
        cell.egg->object().local_scale = {1 + 0.15f * settle, 1 - 0.15f * settle};
    }
    // Held within 0 to 1 so the bar neither outgrows its back nor flips over.
    const float fraction = std::max(0.0f, std::min(1.0f, room_->Battery_Fraction()));
    // The bar's picture is one unit long.
    gauge_fill_->object().local_scale = {fraction * gauge_length, 1};
    // Runs from green to red as time drains: full gives red 0 and green 0.9, half gives 0.5 of
    // each, empty gives red 0.9 and green 0.
    gauge_fill_->color = {std::min(1 - fraction, 0.9f), std::min(fraction, 0.9f), 0.3f, 1};
}
