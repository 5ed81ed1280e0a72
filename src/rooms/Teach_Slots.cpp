/*
 * Carries changes made in the training panel's slots to the room and paints the slots from what
 * the room then holds. Setting or cancelling a cat goes to the lesson first and the repaint reads
 * it back, so a change the room turns down does not show as done. The highlight is painted apart
 * from this, from each slot's own selection flag. A slot without a panel, or whose panel has no
 * room, ignores these changes.
 */
#include "rooms/Teach_Slots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "rooms/Teach_Panel.h"
#include "rooms/Teach_Room.h"

namespace {

constexpr const char* ready_text = "已就绪";
constexpr const char* not_ready_text = "未就绪";
constexpr platform::Color highlight{1.0f, 0.85f, 0.45f, 1};
constexpr platform::Color plain{1, 1, 1, 1};

// Writes only on a difference, so repeated calls to Show leave an unchanged label untouched.
void Set_Text(platform::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}
void Set_Shown(platform::Game_Object* node, bool shown) {
    if (node && node->active_self() != shown) node->set_active(shown);
}
// A fraction outside the range is cut to its nearer end: 1.2 fills the whole bar and -0.1 none of
// it.
void Set_Fill(platform::Image* image, float fraction) {
    if (image) image->set_fill_amount(std::clamp(fraction, 0.0f, 1.0f));
}
std::string Level_Text(const Cat_Control& cat) { return "Lv." + std::to_string(cat.Data.Cur_lv); }

}  // namespace

// The teacher's slot.

void Teach_Slot::Set_Cat(Cat_Control* cat) {
    if (!Owenr || !Owenr->Room) return;
    Owenr->Room->Set_Teacher(cat);
    Show();
}

void Teach_Slot::Cancle_Cat(bool is_Back) {
    if (!Owenr || !Owenr->Room) return;
    Owenr->Room->Cancel_Teacher(is_Back);
    Show();
}

void Teach_Slot::Show() {
    const Teach_Room* room = Owenr ? Owenr->Room : nullptr;
    if (!room) return;
    const Cat_Control* cat = room->Teach_Cat.get();
    Set_Shown(Info_part, cat != nullptr);
    Set_Shown(Cancle_btn, cat != nullptr);
    Set_Text(Come_state, room->lesson.Teacher_Come ? ready_text : not_ready_text);
    // An empty slot stops here with its old texts in place; the info part and the cancel button
    // are already hidden.
    if (!cat) return;
    Set_Fill(Cat_power, cat->Max_power > 0 ? cat->power / cat->Max_power : 0);
    Set_Text(Cat_Name, cat->Data.Get_Cat_Name());
    Set_Text(Cat_Value, "智慧 " + std::to_string(static_cast<int>(std::lround(cat->Data.Get_Add_zhihui()))));
    Set_Text(Cat_Level, Level_Text(*cat));
}

void Teach_Slot::Show_Highlight() {
    if (selecton_back) selecton_back->color = On_Selecton ? highlight : plain;
}

// A student's food slot.

void Material_Slot::Show(const Teach_Seat& state) {
    // A can with 30 left of 120 fills a quarter; a maximum of 0 gives an empty bar instead of a
    // division by zero.
    Set_Fill(Slot_fill, state.Cur_mater_max_time > 0 ? state.Cur_time / state.Cur_mater_max_time : 0);
    if (!Materail_image) return;
    const auto* stock = Storage_Manager::Instance();
    const auto index = static_cast<size_t>(state.Cur_type);
    // An unlit slot gets no picture, and the kind is checked against the size of the sprite table
    // before it is used as an index.
    Materail_image->sprite = stock && state.on_Fire && index < stock->material_sprite.size()
                                 ? stock->material_sprite[index]
                                 : platform::no_sprite;
    Set_Shown(&Materail_image->object(), state.on_Fire);
}

void Material_Slot::Click_Slot() {
    if (on_selecton || !Ower) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    Ower->Set_Material_Selecton_part(*this);
}

// A student's seat.

void Studio_Slot::Set_Cat(Cat_Control* cat) {
    if (!Owenr || !Owenr->Room) return;
    Owenr->Room->Set_Student(index, cat);
    // index must name a seat the room has, as the seat is looked up with it directly.
    Show(Owenr->Room->lesson.seats[static_cast<size_t>(index)]);
}

void Studio_Slot::Cancle_Cat(bool is_back) {
    if (!Owenr || !Owenr->Room) return;
    Owenr->Room->Cancel_Student(index, is_back);
    Show(Owenr->Room->lesson.seats[static_cast<size_t>(index)]);
}

void Studio_Slot::Show(const Teach_Seat& state) {
    Set_Shown(Lock_Mask, !state.is_inite);
    Set_Shown(food_part, state.is_inite);
    const Cat_Control* cat = state.Cur_Cat.get();
    Set_Shown(Info_part, cat != nullptr);
    Set_Shown(Cancle_btn, cat != nullptr);
    Set_Text(come_state, state.Cat_Come ? ready_text : not_ready_text);
    mater_slot.Show(state);
    // The lock, the food part and the can are painted before this, so a seat without a student
    // still shows them.
    if (!cat) return;
    Set_Text(Cat_Name, cat->Data.Get_Cat_Name());
    Set_Text(Cat_Level, Level_Text(*cat));
    Set_Fill(Cat_Exp, cat->Data.Cur_Max_Exp > 0 ? cat->Data.Cur_Exp / cat->Data.Cur_Max_Exp : 0);
}

void Studio_Slot::Show_Highlight() {
    if (selecton_back) selecton_back->color = On_Selecton ? highlight : plain;
}
