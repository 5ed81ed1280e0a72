#include "rooms/Teach_Panel.h"

#include <algorithm>
#include <string>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "platform/random.h"
#include "rooms/Storage_Room.h"
#include "rooms/Teach_Room.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"

namespace {

// Chance in a hundred, per level a student gains, that a hypnotist teacher takes one bad gene away.
constexpr int hypnosis_chance = 2;
constexpr std::array<Material_type, Material_Selecton::can_count> picker_cans{
    Material_type::素罐头, Material_type::肉罐头, Material_type::铁罐头, Material_type::超级罐头};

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

Material_Data Item_Of(Material_type kind) { return game_tables().material.Get_Material_data(kind); }

Storage_Room* Store() {
    const Storage_Manager* stock = Storage_Manager::Instance();
    return stock ? stock->Get_storage_Room() : nullptr;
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
    if (Is_Open()) Follow_Pointer();
    // The lesson of one frame.
    if (!Room || Room->is_stop || !teach_slot.Cur_Cat || !teach_slot.Cat_Come) return;
    const float delta = time().delta_time;
    bool learned = false;
    for (Material_Slot* slot : Fire_Material_slot) {
        learned |= slot->Update_Slider(delta);
        if (!slot->on_Fire) Remove_Material_slot.push_back(slot);
    }
    for (Material_Slot* slot : Remove_Material_slot) std::erase(Fire_Material_slot, slot);
    Remove_Material_slot.clear();
    if (learned) teach_slot.Update_Cat_State();
    Room->not_materia = std::any_of(studio_slot_list.begin(), studio_slot_list.end(), [](const Studio_Slot& seat) {
        return seat.Cat_Come && !seat.mater_slot.on_Fire;
    });
}

bool Teach_Panel::Update_Cur_Cat_Exp(Studio_Slot& slot, float value) {
    Cat_Control* cat = slot.Cur_Cat.get();
    if (!cat) return false;
    if (cat->Data.Update_Cur_exp(value)) {
        if (had_promote_gene && platform::random().roll() <= hypnosis_chance) cat->Remove_random_Gene();
        slot.Show_Progress();
    } else if (slot.Cat_Exp) {
        slot.Cat_Exp->set_fill_amount(cat->Data.Cur_Max_Exp > 0 ? cat->Data.Cur_Exp / cat->Data.Cur_Max_Exp : 0);
    }
    return !cat->Data.lv_Max;
}

bool Teach_Panel::Has_Can(Material_type kind) const {
    const Storage_Manager* stock = Storage_Manager::Instance();
    return stock && Can_Exp(kind) > 0 && stock->Check_Had_Material_type(Item_Of(kind));
}

bool Teach_Panel::Take_Can(Material_type kind) {
    Storage_Room* store = Store();
    if (!store || !Has_Can(kind)) return false;
    store->Take_Out(Item_Of(kind));
    return true;
}

void Teach_Panel::Return_Can(Material_type kind) {
    if (Storage_Room* store = Store()) store->Inter_Action(Item_Of(kind));
}

int Teach_Panel::Unlocked_Seats() const {
    return static_cast<int>(std::count_if(studio_slot_list.begin(), studio_slot_list.end(),
                                          [](const Studio_Slot& seat) { return seat.is_inite; }));
}

Studio_Slot* Teach_Panel::Seat_Of(const Cat_Control* cat) {
    if (!cat) return nullptr;
    for (Studio_Slot& seat : studio_slot_list)
        if (seat.Cur_Cat.get() == cat) return &seat;
    return nullptr;
}

bool Teach_Panel::Lesson_Running() const {
    if (!teach_slot.Cur_Cat || !teach_slot.Cat_Come || (Room && Room->is_stop)) return false;
    return std::any_of(studio_slot_list.begin(), studio_slot_list.end(), [](const Studio_Slot& seat) {
        return seat.Cur_Cat && seat.Cat_Come && seat.mater_slot.on_Fire;
    });
}

// Arrivals and departures.

void Teach_Panel::Teacher_Arrived(Cat_Control& cat) {
    if (teach_slot.Cat_Come) return;
    teacher_bonus_ = cat.Data.Get_Add_Teach();
    Teacher_effecty += teacher_bonus_;
    teach_slot.Set_Cat_Come_state(true);
}

void Teach_Panel::Teacher_Left() {
    if (!teach_slot.Cat_Come) return;
    Teacher_effecty -= teacher_bonus_;
    teacher_bonus_ = 0;
    teach_slot.Set_Cat_Come_state(false);
}

void Teach_Panel::Student_Arrived(Cat_Control& cat) {
    if (Studio_Slot* seat = Seat_Of(&cat)) seat->Set_Cat_Come_state(true);
}

void Teach_Panel::Student_Left(Cat_Control& cat) {
    for (Studio_Slot& seat : studio_slot_list)
        if (seat.Cur_Cat.get() == &cat) seat.Cancle_Cat(true);
}

// Set-up, levels, opening.

void Teach_Panel::Inite_panel(const AchiveData& Achive) {
    Panel_Base::Inite_panel(Achive);
    room_level = std::clamp(room_level, 0, studio_slot_count - 1);
    teach_slot.Owenr = this;
    for (int i = 0; i < studio_slot_count; ++i) {
        Studio_Slot& seat = studio_slot_list[static_cast<size_t>(i)];
        seat.Owenr = this;
        seat.index = i;
        seat.mater_slot.Ower = this;
        seat.mater_slot.Connect_Slot = &seat;
    }
    Unlock_Seats(room_level);
    if (scroll_control) {
        scroll_control->update_selecton_list = [this](float last_value, float step) {
            Updata_selecton_active(last_value, step);
        };
        scroll_control->Inite_scroll(static_cast<int>(Selecton_Item_list.size()));
    }
    Update_Cat_List();
    is_inite = true;
}

void Teach_Panel::Unlock_Seats(int level) {
    for (int i = 0; i <= level && i < studio_slot_count; ++i) {
        Studio_Slot& seat = studio_slot_list[static_cast<size_t>(i)];
        if (!seat.is_inite) seat.Inite_Studio_Slot();
    }
}

void Teach_Panel::Up_level_action(int32_t level) {
    Panel_Base::Up_level_action(level);
    room_level = std::clamp(level, 0, studio_slot_count - 1);
    Unlock_Seats(room_level);
}

void Teach_Panel::Open_panel() {
    Update_Cat_List();
    Panel_Base::Open_panel();
    Update_Cat_info();
}

void Teach_Panel::Close_panel() {
    Panel_Base::Close_panel();
    Clear_Material_Selecton_State();
    if (gene_list_panel) gene_list_panel->close_Gene_panel(true);
}

void Teach_Panel::Update_Cat_info() {
    Show_List();
    for (Studio_Slot& seat : studio_slot_list) seat.Show_Progress();
    if (const Cat_Control* teacher = teach_slot.Cur_Cat.get(); teacher && teach_slot.Cat_power)
        teach_slot.Cat_power->set_fill_amount(teacher->Max_power > 0 ? teacher->power / teacher->Max_power : 0);
}

// Cans.

void Teach_Panel::Set_Material_Selecton_part(Material_Slot& slot) {
    Clear_Material_Selecton_State();
    Cur_mater_slot = &slot;
    slot.on_selecton = true;
    if (platform::Game_Object* root = _material_selecton.root) {
        // The picker opens over the seat whose food slot was tapped.
        if (auto* place = root->get<platform::Rect_Transform>(); place && slot.Connect_Slot)
            place->offset = _material_selecton.seat_offsets[static_cast<size_t>(slot.Connect_Slot->index)];
        root->set_active(true);
    }
    Show_Picker_Counts();
}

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

bool Teach_Panel::Complite_selecton_material(Material_type kind) {
    bool placed = false;
    for (Studio_Slot& seat : studio_slot_list) {
        Material_Slot& slot = seat.mater_slot;
        if (!slot.on_selecton) continue;
        placed = slot.Set_Material(kind);
        // Listed once however often it is refilled, so it advances once a frame.
        if (placed && std::find(Fire_Material_slot.begin(), Fire_Material_slot.end(), &slot) == Fire_Material_slot.end())
            Fire_Material_slot.push_back(&slot);
        break;
    }
    Clear_Material_Selecton_State();
    return placed;
}

void Teach_Panel::Clear_Material_Selecton_State() {
    for (Studio_Slot& seat : studio_slot_list) seat.mater_slot.on_selecton = false;
    Cur_mater_slot = nullptr;
    if (_material_selecton.root) _material_selecton.root->set_active(false);
}

// Listeners.

void Teach_Panel::Dead_Cat_Action(Cat_Control* cat) {
    if (!cat) return;
    if (teach_slot.Cur_Cat.get() == cat) {
        teach_slot.Cancle_Cat(false);
    } else if (Studio_Slot* seat = Seat_Of(cat)) {
        seat->Cancle_Cat(false);
    }
    if (is_inite) Update_Cat_List();
}

void Teach_Panel::Cat_Spawn_Event(Cat_Control* /*cat*/) {
    if (is_inite) Update_Cat_List();
}

void Teach_Panel::Update_Priority(Work_Type type, Cat_Control* /*cat*/) {
    if (type == Work_Type::教学 && is_inite && on_open_teacher) Update_Cat_List();
}

void Teach_Panel::Check_Storage_Size(Material_type /*kind*/) {
    if (_material_selecton.Is_Open()) Show_Picker_Counts();
}
