#include "game/Room_Labels.h"

#include "data/Ship_Layout.h"
#include "game/Canvas_Point.h"
#include "platform/camera.h"
#include "ui/Ui_Build.h"

std::string Room_Label_Text(Room_name room) {
    if (room == Room_name::陨石) return "陨石破洞：陨石撞穿船壳时在这里修补";
    return enum_name(room);
}

void Room_Labels::Bind(platform::Canvas& canvas, const Ship_Layout& layout) {
    canvas_ = canvas.handle_as<platform::Canvas>();
    for (const Layout_Room& bay : layout.Rooms) {
        auto& label = ui_label(object(), std::string("Room_Label_") + enum_name(bay.room), ui_at({0, 0}, {480, 30}),
                               Room_Label_Text(bay.room), font_size, ui_color::dim_text, platform::Text_Align::top);
        label.rect_transform().pivot = {0.5f, 0};
        label.wrap = false;
        bays_.push_back({bay.room, {bay.center.x, bay.center.y + bay.size.y / 2 - below_ceiling}, &label});
    }
}

const platform::Label* Room_Labels::Label_Of(Room_name room) const {
    for (const Bay& bay : bays_)
        if (bay.room == room) return bay.label;
    return nullptr;
}

void Room_Labels::update() {
    if (!camera_) {
        if (auto* camera = scene().find<platform::Camera>()) camera_ = camera->handle_as<platform::Camera>();
    }
    const platform::Camera* camera = camera_.get();
    const platform::Canvas* canvas = canvas_.get();
    if (!camera || !canvas) return;
    for (Bay& bay : bays_) bay.label->rect_transform().offset = World_To_Canvas(*camera, *canvas, bay.top);
}

Room_Labels& build_room_labels(platform::Canvas& canvas, const Ship_Layout& layout) {
    auto& labels = canvas.scene().create("Room_Labels", &canvas.object()).add<Room_Labels>();
    labels.Bind(canvas, layout);
    return labels;
}
