/*
 * Builds one backed text label per bay of the ship's layout and keeps it over that bay on the
 * canvas. Bind creates the boxes and stores a world point for each; update turns those points into
 * canvas offsets, and does so again only when the view has changed.
 */
#include "game/Room_Labels.h"

#include "data/Ship_Layout.h"
#include "game/Canvas_Point.h"
#include "platform/camera.h"
#include "ui/Text_Width.h"
#include "ui/Ui_Build.h"

namespace {

constexpr platform::Color backdrop{0.05f, 0.07f, 0.13f, 0.7f};

}  // namespace

std::string Room_Label_Text(Room_name room) {
    if (room == Room_name::陨石) return "陨石：被撞破时在此修补";
    return enum_name(room);
}

void Room_Labels::Bind(platform::Canvas& canvas, const Ship_Layout& layout) {
    canvas_ = canvas.handle_as<platform::Canvas>();
    for (const Layout_Room& bay : layout.Rooms) {
        const std::string text = Room_Label_Text(bay.room);
        const platform::Vec2 size{Estimated_Text_Width(text, font_size) + 20, font_size + 10};
        auto& back = ui_box(object(), std::string("Room_Label_") + enum_name(bay.room), ui_at({0, 0}, size), backdrop);
        // Keeps the box from taking clicks meant for the room behind it.
        back.raycast_target = false;
        back.rect_transform().pivot = {0.5f, 0};
        auto& label = ui_label(back.object(), "Text", ui_fill, text, font_size, ui_color::text);
        label.wrap = false;
        // A bay centred at y 0 and 4 high gets its label point at 0 + 2 - 0.78 = 1.22.
        bays_.push_back({bay.room, {bay.center.x, bay.center.y + bay.size.y / 2 - below_ceiling}, &back, &label});
    }
    // Forgetting the last view makes the next update place the new labels even if the camera has
    // not moved.
    placed_for_.reset();
}

const platform::Label* Room_Labels::Label_Of(Room_name room) const {
    for (const Bay& bay : bays_)
        if (bay.room == room) return bay.label;
    return nullptr;
}

void Room_Labels::update() {
    // The camera is looked up again whenever the handle is empty, so it may appear after the
    // labels or be replaced.
    if (!camera_) {
        if (auto* camera = scene().find<platform::Camera>()) camera_ = camera->handle_as<platform::Camera>();
    }
    const platform::Camera* camera = camera_.get();
    const platform::Canvas* canvas = canvas_.get();
    if (!camera || !canvas) return;
    // A camera that draws nothing shows no rooms to name.
    for (Bay& bay : bays_) bay.back->object().set_active(camera->is_active());
    const Canvas_View view = View_Of(*camera, *canvas);
    if (placed_for_ == view) return;
    placed_for_ = view;
    for (Bay& bay : bays_) bay.back->rect_transform().offset = World_To_Canvas(*camera, *canvas, bay.top);
}

Room_Labels& build_room_labels(platform::Canvas& canvas, const Ship_Layout& layout) {
    auto& labels = canvas.scene().create("Room_Labels", &canvas.object()).add<Room_Labels>();
    labels.Bind(canvas, layout);
    return labels;
}
