/*
 * Builds the widgets of one storage slot and turns its state into what is visible. Build has to
 * run once before the other methods; inite_slot can then refill the same slot for another record.
 * A click only reaches the owning panel, which decides about the selection.
 */
#include "rooms/Storage_Slot.h"

#include <string>

#include "colony/Storage_Manager.h"
#include "rooms/Storage_panel.h"
#include "ui/Ui_Build.h"

void Slot_Base::Build(platform::Game_Object& parent, platform::Vec2 size) {
    Slot_Base* self = this;
    root = &ui_button(parent, "Slot", ui_at({0, 0}, size), "", [self] { self->Set_Selecton_Item(); }).object();
    selection_mark = &ui_frame(*root, "selecton", ui_fill, art::Ui_Frame::button_pressed).object();
    // It lies over the button, so as a raycast target it would take clicks meant for root.
    selection_mark->get<platform::Image>()->raycast_target = false;
    icon = &ui_box(*root, "icon", ui_at({0.5f, 0.5f}, {72, 72}), {1, 1, 1, 1});
    icon->preserve_aspect = true;
    icon->raycast_target = false;
    auto& badge = ui_box(*root, "badge", ui_at({1, 1}, {44, 30}, {-4, -4}), {0.1f, 0.09f, 0.19f, 0.85f});
    badge.raycast_target = false;
    count_badge = &badge.object();
    count_text = &ui_label(badge.object(), "count", ui_fill, "", 22, ui_color::text);
    auto& mask = ui_box(*root, "lock", ui_fill, {0.05f, 0.05f, 0.1f, 0.6f});
    mask.raycast_target = false;
    ui_label(mask.object(), "why", ui_at({0.5f, 0}, {size.x, 28}, {0, 4}), "搬运中", 20, ui_color::text);
    lock_mask = &mask.object();
}

void Slot_Base::inite_slot(const Material_Data& item, int Count) {
    Slot_data = item;
    auto* stock = Storage_Manager::Instance();
    icon->sprite = stock ? stock->Get_Material_sprite(item) : platform::no_sprite;
    // A recycled slot may still carry the mark, lock and hidden root of its last use, so all three
    // are reset.
    selection_mark->set_active(false);
    Lock_Slot(false);
    Update_Item_Count(Count);
    root->set_active(true);
}

void Slot_Base::Update_Item_Count(int Count) {
    // Counts of 0 and 1 hide the badge and leave the old text in it.
    count_badge->set_active(Count > 1);
    if (Count > 1) count_text->text = std::to_string(Count);
}

void Slot_Base::Lock_Slot(bool locked) {
    on_lock = locked;
    lock_mask->set_active(locked);
}

void Slot_Base::Set_Selecton_Item() {
    if (owner) owner->Selecton_Slot(this);
}

void Slot_Base::Cancle_Selecton_Item() { selection_mark->set_active(false); }
