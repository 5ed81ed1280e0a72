/*
 * Shows the first eight resting cats as rows with power bars, a line counting the rest, and an egg
 * mark. Build makes the widgets once and hooks the panel into the room; after that an arriving or
 * leaving cat makes the panel redraw its rows from the room's own list. The per-frame update only
 * moves the boost gauge.
 */
#include "rooms/Sleep_panel.h"

#include <string>

#include "colony/Cat_Control.h"
#include "rooms/Room_Panel_Build.h"
#include "rooms/Sleep_Room.h"

void Sleep_panel::Build(platform::Game_Object& canvas_root, Sleep_Room& room) {
    panel_Name = Panel_name::Sleep;
    room_name = Room_name::休息室;
    room_ = &room;
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "休息室", true);
    for (int i = 0; i < shown_rows; ++i) {
        const float y = 44.0f * static_cast<float>(i);
        Sleep_Selecton_item& item = items[static_cast<size_t>(i)];
        item.row = &ui_node(content, "Sleep_Selecton_item", ui_at({0, 0}, {600, 40}, {0, y}));
        item.name = &ui_label(*item.row, "name", ui_at({0, 0.5f}, {240, 40}), "", 24, ui_color::text,
                              platform::Text_Align::left);
        item.power = &Build_Bar(*item.row, "power", ui_at({0, 0.5f}, {340, 24}, {250, 0}), {0.45f, 0.9f, 0.45f, 1});
        item.row->set_active(false);
    }
    more_text = &ui_label(content, "more", ui_at({0, 1}, {600, 40}), "", 22, ui_color::dim_text,
                          platform::Text_Align::left);
    egg_mark = &ui_label(content, "egg_mark", ui_at({1, 0}, {200, 60}), "有新的卵!", 30, {1.0f, 0.82f, 0.37f, 1})
                    .object();
    egg_mark->set_active(false);
    // These lambdas hold a bare pointer to the panel, so it must stay alive as long as the room
    // may call them.
    room.panel.Add_new_Cat = [this](Cat_Control* cat) { Add_new_Cat(cat); };
    room.panel.Remove_Cat = [this](Cat_Control* cat) { Remove_Cat(cat); };
    room.panel.Set_Egg = [this](bool shown) { Set_Egg(shown); };
    room.panel.UPdate_Selecton_state = [this] { UPdate_Selecton_state(); };
    // The hooks only report later changes, so cats already resting are drawn here.
    UPdate_Selecton_state();
}

void Sleep_panel::Add_new_Cat(Cat_Control*) { UPdate_Selecton_state(); }
void Sleep_panel::Remove_Cat(Cat_Control*) { UPdate_Selecton_state(); }

void Sleep_panel::Set_Egg(bool shown) {
    if (egg_mark) egg_mark->set_active(shown);
}

void Sleep_panel::UPdate_Selecton_state() {
    if (!room_) return;
    const auto& cats = room_->Contain_Cats;
    for (size_t i = 0; i < items.size(); ++i) {
        Sleep_Selecton_item& item = items[i];
        Cat_Control* cat = i < cats.size() ? cats[i].get() : nullptr;
        if (!item.row) continue;
        item.row->set_active(cat != nullptr);
        if (!cat) continue;
        // Rows follow list positions, so a departure can shift another cat into this row; only
        // then is the name rewritten, while the bar is refreshed on each call.
        if (item.cat.address() != cat) {
            item.cat = cat->handle_as<Cat_Control>();
            item.name->text = cat->Data.Get_Cat_Name();
        }
        item.power->set_fill_amount(cat->Max_power > 0 ? cat->power / cat->Max_power : 0);
    }
    if (!more_text) return;
    if (cats.empty()) more_text->text = "现在没有猫在休息";
    else more_text->text = cats.size() > items.size() ? "还有" + std::to_string(cats.size() - items.size()) + "只" : "";
}

void Sleep_panel::update() {
    if (!room_) return;
    if (battery_ui)
        battery_ui->Update_Value(room_->Max_Function_Time > 0 ? room_->Function_Time / room_->Max_Function_Time : 0);
}
