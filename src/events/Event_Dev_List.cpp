/*
 * Toggles a panel of event buttons with F9. The holder object reads the key and owns the state,
 * while the frame under it is what gets shown and hidden. Buttons are made on the first opening,
 * and pressing one starts its event and closes the list.
 */
#include "events/Event_Dev_List.h"

#include "events/event_manager.h"
#include "platform/engine.h"
#include "ui/Ui_Build.h"

namespace {

constexpr platform::Vec2 list_size{420, 640};
constexpr platform::Vec2 button_size{360, 64};
constexpr float spacing = 12;

}  // namespace

Event_Dev_List& Build_Event_Dev_List(platform::Game_Object& canvas_root) {
    // The key is read by an object that stays active while the list is hidden.
    platform::Game_Object& holder = canvas_root.scene().create("Event_Dev_List", &canvas_root);
    auto& list = holder.add<Event_Dev_List>();
    auto& frame = ui_frame(holder, "list", ui_at({1, 0.5f}, list_size, {-40, 0}), art::Ui_Frame::panel);
    list.list_root = &frame.object();
    ui_label(frame.object(), "title", ui_at({0.5f, 0}, {list_size.x, 56}, {0, 12}), "事件测试", 30, ui_color::text);
    frame.object().set_active(false);
    return list;
}

void Event_Dev_List::update() {
    if (scene().engine().input().key_down(platform::Key::f9)) Is_Open() ? Close() : Open();
}

void Event_Dev_List::Open() {
    // With no director yet the list stays empty and the next opening tries again; once there are
    // buttons they are not rebuilt.
    if (buttons.empty()) Fill();
    list_root->set_active(true);
}

void Event_Dev_List::Close() { list_root->set_active(false); }

void Event_Dev_List::Fill() {
    const event_manager* director = event_manager::Instance();
    if (!director) return;
    // The column is 550 high, room for seven buttons: 7 * 64 + 6 * 12 = 520.
    auto& column = ui_node(*list_root, "events", ui_at({0.5f, 0}, {button_size.x, list_size.y - 90}, {0, 80}));
    column.add<Ui_Column>().spacing = spacing;
    // Walks the raw values from 1 up to the first invalid one, so a gap in Event_type would end
    // the list early.
    for (int32_t raw = 1; enum_valid(Event_type{}, raw); ++raw) {
        const auto type = static_cast<Event_type>(raw);
        if (!director->Can_Run(type)) continue;
        buttons.push_back(&ui_button(column, enum_name(type), ui_at({0.5f, 0}, button_size), enum_name(type), [this, type] {
            // The director is looked up at the press, so the button holds no pointer to it.
            if (auto* events = event_manager::Instance()) events->Test_Event(enum_name(type));
            Close();
        }));
    }
}
