/*
 * Shows the hatchery's slots and turns clicks into calls on the room, which owns the choices.
 * Build creates the slot widgets and fills the room's hooks, so a change in the room comes back
 * through Update_Egg_State to each visible slot. Choosing an egg takes two steps: Click_Slot
 * remembers the slot in cur_slot_index and opens the storage window, and Selecton_egg later
 * receives the code and uses up the remembered slot. The egg list button goes another way, through
 * the room's own list, without remembering a slot.
 */
#include "rooms/Incubate_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/item_art.h"
#include "audio/Audio_Manager.h"
#include "platform/engine.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Room_Panel_Build.h"
#include "rooms/Selecton_Trigger.h"
#include "rooms/Storage_panel.h"
#include "ui/Notice_Board.h"
#include "ui/UI_Manager.h"

namespace {

constexpr platform::Vec2 slot_size{260, 400};
constexpr float slot_gap = 20;

std::string Two_Digits(int value) {
    std::string text = std::to_string(value);
    // 7 becomes "07", 12 stays "12".
    if (value < 10) text.insert(text.begin(), '0');
    return text;
}

Storage_panel* Storage_Window() {
    auto* ui = UI_Manager::Instance();
    return ui ? ui->Get_panel<Storage_panel>(Panel_name::Storage) : nullptr;
}

}  // namespace

// Fractions are cut off and negative time counts as 0: 125.8 gives 125 and so "02:05". Minutes do
// not roll over into hours, so 3725 gives "62:05".
std::string Incubate_panel::Time_Text(float seconds_left) {
    const int whole = std::max(0, static_cast<int>(seconds_left));
    return Two_Digits(whole / 60) + ":" + Two_Digits(whole % 60);
}

// Null while the egg is only assigned and on its way, although Contain_Egg already holds it.
std::shared_ptr<Egg_Base> Egg_slot::Cur_Egg() const {
    const Incubate_Room* room = Ower ? Ower->Room() : nullptr;
    if (!room) return nullptr;
    const size_t i = static_cast<size_t>(index);
    return room->egg_modle[i].had_egg ? room->Contain_Egg[i] : nullptr;
}

// The room keeps the code after delivery, so a slot with its egg inside has to be ruled out here;
// the result is non-zero only while the slot waits.
int64_t Egg_slot::Selecton_code() const {
    const Incubate_Room* room = Ower ? Ower->Room() : nullptr;
    return room && !Cur_Egg() ? room->chosen_code[static_cast<size_t>(index)] : 0;
}

void Egg_slot::Update_Slider() {
    const Incubate_Room* room = Ower ? Ower->Room() : nullptr;
    if (!room || !root) return;
    const std::shared_ptr<Egg_Base> egg = Cur_Egg();
    const bool lying = egg != nullptr;
    icon->object().set_active(lying || Is_Selecton());
    icon->color = lying ? platform::Color{1, 1, 1, 1} : Incubate_panel::pending_color;
    // An egg with no incubation time shows an empty bar instead of dividing by 0.
    fill->set_fill_amount(lying && egg->Max_Incubate_Value > 0 ? egg->Cur_Incubate_Value / egg->Max_Incubate_Value
                                                               : 0);
    // -1 stands for no egg and cannot clash with a real count, which is at least 0. The text is
    // rewritten only when the whole second changes: at 30.4 of 100 the count is 69 and stays so
    // until the next second passes.
    const int seconds = lying ? std::max(0, static_cast<int>(egg->Max_Incubate_Value - egg->Cur_Incubate_Value)) : -1;
    if (seconds != shown_seconds) {
        shown_seconds = seconds;
        time_text->text = lying ? Incubate_panel::Time_Text(egg->Max_Incubate_Value - egg->Cur_Incubate_Value) : "";
    }
    const char* wanted = lying ? "孵化中" : Is_Selecton() ? "等待搬运" : "点击放入卵";
    if (hint->text != wanted) hint->text = wanted;
}

void Incubate_panel::Build(platform::Game_Object& canvas_root, Incubate_Room& room) {
    panel_Name = Panel_name::Incubate;
    room_name = Room_name::孵化室;
    room_ = &room;
    platform::Game_Object& content = Build_Panel_Frame(canvas_root, *this, "孵化室", true);
    auto& sprites = canvas_root.scene().engine().sprites();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        Egg_slot& slot = slots[static_cast<size_t>(i)];
        slot.Ower = this;
        slot.index = i;
        const float x = (slot_size.x + slot_gap) * static_cast<float>(i);
        // The slot number is captured by value, so each button keeps its own after the loop ends.
        // Slots start 280 apart, at 0, 280 and 560.
        slot.button = &ui_button(content, "Egg_slot", ui_at({0, 0}, slot_size, {x, 0}), "", [this, i] { Click_Slot(i); });
        slot.root = &slot.button->object();
        // The well and the icon take no pointer hits, so a click on them reaches the slot's
        // button.
        ui_frame(*slot.root, "well", ui_at({0.5f, 0}, {180, 180}, {0, 30}), art::Ui_Frame::slot).raycast_target = false;
        slot.icon = &ui_box(*slot.root, "egg", ui_at({0.5f, 0}, {140, 140}, {0, 50}), {1, 1, 1, 1});
        slot.icon->sprite = art::item_icon(sprites, Material_type::卵);
        slot.icon->preserve_aspect = true;
        slot.icon->raycast_target = false;
        slot.time_text = &ui_label(*slot.root, "time", ui_at({0.5f, 0}, {220, 50}, {0, 225}), "", 34, ui_color::text);
        slot.fill = &Build_Bar(*slot.root, "fill", ui_at({0.5f, 0}, {210, 24}, {0, 285}), {1.0f, 0.82f, 0.37f, 1});
        slot.hint = &ui_label(*slot.root, "hint", ui_at({0.5f, 1}, {240, 50}, {0, -20}), "", 24, ui_color::dim_text);
    }
    ui_button(content, "Egg_list_btn", ui_at({0.5f, 1}, {220, 64}, {0, 84}), "卵列表", [this] { Open_Egg_List(); });
    // Both hooks hold a pointer to this panel, so the room must not call them after the panel is
    // gone.
    room.panel.Update_Egg_State = [this] { Update_Egg_State(); };
    room.panel.Update_Battery = [this](float fraction) { Update_Battery(fraction); };
    Show_Slots(room.Max_Incubate_Count);
}

void Incubate_panel::Inite_panel(const AchiveData& Achive) {
    Panel_Base::Inite_panel(Achive);
    Show_Slots(room_level + 1);
    Update_Egg_State();
}

void Incubate_panel::Up_level_action(int32_t level) {
    Panel_Base::Up_level_action(level);
    // Level 0 has one slot, hence the + 1. The room raises Max_Incubate_Count before it passes the
    // level on; in the other order the cap in Show_Slots would keep the new slot hidden.
    Show_Slots(level + 1);
    Update_Egg_State();
}

// The room's own limit caps the count: a count of 4 with 3 usable incubators shows 3. Before Build
// the slots have no root and are skipped.
void Incubate_panel::Show_Slots(int count) {
    for (Egg_slot& slot : slots)
        if (slot.root) slot.root->set_active(slot.index < std::min(count, room_ ? room_->Max_Incubate_Count : count));
}

void Incubate_panel::Close_panel() {
    Storage_panel* storage = Storage_Window();
    // The storage window is closed only if it was opened to pick an egg; otherwise it stays open.
    if (storage && storage->Open_egg) storage->Close_panel();
    // Forgotten, so an egg picked later does not land in a slot clicked before closing.
    cur_slot_index = -1;
    Panel_Base::Close_panel();
}

void Incubate_panel::Click_Slot(int i) {
    if (!room_ || i < 0 || i >= static_cast<int>(slots.size())) return;
    Storage_panel* storage = Storage_Window();
    // Checked before the old choice is given up, so without a storage window the slot keeps its
    // egg.
    if (!storage) return;
    // A slot still waiting for its egg is chosen anew: the old choice is given up first.
    room_->Cancel_Choice(i);
    // Cancel_Choice leaves a delivered egg alone, so such a slot is still not free here. A waiting
    // slot has been freed by now and stays empty if the player picks nothing.
    if (!room_->Slot_Free(i)) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        Notice_Board::Tell("这个孵化器已经有卵了");
        return;
    }
    // Every code still chosen goes to the window, delivered eggs included.
    std::vector<Material_Data> chosen;
    for (int64_t code : room_->chosen_code)
        if (code != 0) chosen.push_back(Material_Data{Material_type::卵, 0, code, 0});
    cur_slot_index = i;
    storage->Open_Egg_panel(chosen);
}

void Incubate_panel::Selecton_egg(int64_t code) {
    const int i = cur_slot_index;
    // Cleared before anything can return, so a second pick without a new click is ignored.
    cur_slot_index = -1;
    if (!room_ || i < 0 || i >= static_cast<int>(slots.size())) return;
    room_->Set_Number_Value(code, i);
    // Set_Number_Value returns nothing; a slot without a code afterwards means the egg was
    // refused.
    if (!room_->Slot_Waiting(i)) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        Notice_Board::Tell("这颗卵已不在仓库里，不能放进孵化器");
    }
    slots[static_cast<size_t>(i)].Update_Slider();
}

void Incubate_panel::Open_Egg_List() {
    // Show_All_Egg also fills egg_name, so it has to run before the list is shown.
    if (!room_ || !room_->Show_All_Egg()) return;
    if (auto* choice = room_->object().get<Selecton_Trigger>()) choice->Show_Selecton(room_->egg_name);
}

// Hidden slots are skipped, so Show_Slots has to run first when the level changes, as it does in
// Inite_panel and Up_level_action.
void Incubate_panel::Update_Egg_State() {
    for (Egg_slot& slot : slots)
        if (slot.root && slot.root->active_self()) slot.Update_Slider();
}

void Incubate_panel::Update_Battery(float fraction) {
    if (battery_ui) battery_ui->Update_Value(fraction);
}
