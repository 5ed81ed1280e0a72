/*
 * Keeps the training window in step with the room's lesson and with events from the rest of the
 * game. The listeners, added in awake and removed in on_destroy, refresh the cat list or the can
 * counts, and update redraws the slots while the window is open. Feeding takes two steps:
 * Set_Material_Selecton_part flags a food slot and opens the picker, then
 * Complite_selecton_material passes the can to the room for the flagged seat. The cat listeners do
 * nothing until Inite_panel has set is_inite.
 */
#include "rooms/Teach_Panel.h"

#include <algorithm>
#include <string>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "core/EventManager.h"
#include "rooms/Teach_Room.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"

namespace {

// The position here is also the index of the picker's button, icon and count, so the orders must
// agree.
constexpr std::array<Material_type, Material_Selecton::can_count> picker_cans{
    Material_type::素罐头, Material_type::肉罐头, Material_type::铁罐头, Material_type::超级罐头};

// The listener helpers serve both adding and removing, so that the two calls name the same object
// and method.
Event_Listener<Cat_Control*> Dead_Listener(Teach_Panel* p) {
    return Event_Listener<Cat_Control*>::of(p, &Teach_Panel::Dead_Cat_Action);
}
Event_Listener<Cat_Control*> Spawn_Listener(Teach_Panel* p) {
    return Event_Listener<Cat_Control*>::of(p, &Teach_Panel::Cat_Spawn_Event);
}
Event_Listener<Work_Type, Cat_Control*> Priority_Listener(Teach_Panel* p) {
    return Event_Listener<Work_Type, Cat_Control*>::of(p, &Teach_Panel::Update_Priority);
}
Event_Listener<Material_type> Storage_Listener(Teach_Panel* p) {
    return Event_Listener<Material_type>::of(p, &Teach_Panel::Check_Storage_Size);
}

}  // namespace

void Teach_Panel::awake() {
    auto& bus = EventManager::instatnce();
    bus.AddEvent("Dead_Cat_Action", Dead_Listener(this));
    bus.AddEvent("Cat_Spawn_Event", Spawn_Listener(this));
    bus.AddEvent("Update_Priority", Priority_Listener(this));
    bus.AddEvent("Check_Storage_Size", Storage_Listener(this));
}

void Teach_Panel::on_destroy() {
    auto& bus = EventManager::instatnce();
    bus.RemoveEvent("Dead_Cat_Action", Dead_Listener(this));
    bus.RemoveEvent("Cat_Spawn_Event", Spawn_Listener(this));
    bus.RemoveEvent("Update_Priority", Priority_Listener(this));
    bus.RemoveEvent("Check_Storage_Size", Storage_Listener(this));
}

void Teach_Panel::update() {
    // A closed window is not redrawn; Open_panel brings it up to date through Update_Cat_info.
    if (!Is_Open()) return;
    Follow_Pointer();
    Show_Class();
}

void Teach_Panel::Show_Class() {
    if (!Room) return;
    teach_slot.Show();
    for (Studio_Slot& seat : studio_slot_list) seat.Show(Room->lesson.seats[static_cast<size_t>(seat.index)]);
}

// Set-up, levels, opening.

void Teach_Panel::Inite_panel(const AchiveData& Achive) {
    Panel_Base::Inite_panel(Achive);
    teach_slot.Owenr = this;
    // Show_Class and the picker use these seat numbers as array indexes, so they are set before
    // the first drawing below.
    for (int i = 0; i < studio_slot_count; ++i) {
        Studio_Slot& seat = studio_slot_list[static_cast<size_t>(i)];
        seat.Owenr = this;
        seat.index = i;
        seat.mater_slot.Ower = this;
        seat.mater_slot.seat = i;
    }
    if (scroll_control) {
        scroll_control->update_selecton_list = [this](float last_value, float step) {
            Updata_selecton_active(last_value, step);
        };
        scroll_control->Inite_scroll(static_cast<int>(Selecton_Item_list.size()));
    }
    Update_Cat_List();
    Show_Class();
    is_inite = true;
}

void Teach_Panel::Up_level_action(int32_t level) {
    Panel_Base::Up_level_action(level);
    Show_Class();
}

void Teach_Panel::Open_panel() {
    Update_Cat_List();
    Panel_Base::Open_panel();
    Update_Cat_info();
}

void Teach_Panel::Close_panel() {
    Panel_Base::Close_panel();
    // Without this the picker and its flagged slot would still be there at the next opening.
    Clear_Material_Selecton_State();
    if (gene_list_panel) gene_list_panel->close_Gene_panel(true);
}

void Teach_Panel::Update_Cat_info() {
    Show_List();
    Show_Class();
}

// Cans.

void Teach_Panel::Set_Material_Selecton_part(Material_Slot& slot) {
    // Drops an earlier choice, so that one slot at most is flagged; Complite_selecton_material
    // takes the first flagged one it meets.
    Clear_Material_Selecton_State();
    Cur_mater_slot = &slot;
    slot.on_selecton = true;
    if (platform::Game_Object* root = _material_selecton.root) {
        // The picker opens over the seat whose food slot was tapped.
        if (auto* place = root->get<platform::Rect_Transform>())
            place->offset = _material_selecton.seat_offsets[static_cast<size_t>(slot.seat)];
        root->set_active(true);
    }
    Show_Picker_Counts();
}

// A can that has run out stays in view, but grey, without a number and with its button disabled.
// Without a Storage_Manager each count is taken as 0.
void Teach_Panel::Show_Picker_Counts() {
    const Storage_Manager* stock = Storage_Manager::Instance();
    for (int i = 0; i < Material_Selecton::can_count; ++i) {
        const size_t at = static_cast<size_t>(i);
        const int count = stock ? stock->Get_Material_Count(picker_cans[at]) : 0;
        if (platform::Button* button = _material_selecton.buttons[at]) button->interactable = count > 0;
        if (platform::Image* icon = _material_selecton.icons[at])
            icon->color = count > 0 ? platform::Color{1, 1, 1, 1} : platform::Color{0.5f, 0.5f, 0.5f, 1};
        if (platform::Label* label = _material_selecton.counts[at]) label->text = count > 0 ? std::to_string(count) : "";
    }
}

// Returns whether the room took the can; it is also false when no slot was flagged or there is no
// room. The picker closes in each case, so another try starts with a tap on the food slot.
bool Teach_Panel::Complite_selecton_material(Material_type kind) {
    bool placed = false;
    for (Studio_Slot& seat : studio_slot_list) {
        if (!seat.mater_slot.on_selecton) continue;
        placed = Room && Room->Set_Material(seat.index, kind);
        break;
    }
    Clear_Material_Selecton_State();
    Show_Class();
    return placed;
}

void Teach_Panel::Clear_Material_Selecton_State() {
    for (Studio_Slot& seat : studio_slot_list) seat.mater_slot.on_selecton = false;
    Cur_mater_slot = nullptr;
    if (_material_selecton.root) _material_selecton.root->set_active(false);
}

// Listeners.

// The room lets the dead cat go; the list forgets it.
void Teach_Panel::Dead_Cat_Action(Cat_Control* cat) {
    if (cat && is_inite) Update_Cat_List();
}

void Teach_Panel::Cat_Spawn_Event(Cat_Control* /*cat*/) {
    if (is_inite) Update_Cat_List();
}

void Teach_Panel::Update_Priority(Work_Type type, Cat_Control* /*cat*/) {
    // Other kinds of work, and a list that is not open for the teacher, need no rebuild here.
    if (type == Work_Type::教学 && is_inite && on_open_teacher) Update_Cat_List();
}

void Teach_Panel::Check_Storage_Size(Material_type /*kind*/) {
    // A closed picker can wait, since Set_Material_Selecton_part counts afresh when it opens.
    if (_material_selecton.Is_Open()) Show_Picker_Counts();
}
