#include "rooms/Teach_Slots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Unit_Ledger.h"
#include "core/EventManager.h"
#include "platform/log.h"
#include "rooms/Teach_Panel.h"
#include "rooms/Teach_Room.h"

namespace {

constexpr const char* ready_text = "已就绪";
constexpr const char* not_ready_text = "未就绪";
constexpr platform::Color highlight{1.0f, 0.85f, 0.45f, 1};
constexpr platform::Color plain{1, 1, 1, 1};

void Set_Text(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}
void Set_Shown(platform::Game_Object* node, bool shown) {
    if (node) node->set_active(shown);
}
void Set_Fill(platform::Image* image, float fraction) {
    if (image) image->set_fill_amount(std::clamp(fraction, 0.0f, 1.0f));
}
std::string Level_Text(const Cat_Control& cat) { return "Lv." + std::to_string(cat.Data.Cur_lv); }

}  // namespace

float Can_Exp(Material_type kind) {
    switch (kind) {
        case Material_type::素罐头: return 10;
        case Material_type::肉罐头: return 20;
        case Material_type::铁罐头: return 25;
        case Material_type::超级罐头: return 30;
        default: return 0;
    }
}

// The teacher's slot.

void Teach_Slot::Set_Cat(Cat_Control* cat) {
    if (!cat || !Owenr || !Owenr->Room) return;
    if (Cur_Cat) Cancle_Cat(true);
    Owenr->had_promote_gene =
        std::any_of(cat->gene_Datas.begin(), cat->gene_Datas.end(),
                    [](const Gene_Data& gene) { return gene.gene_name == Gene_Name::催眠术; });
    Owenr->Room->Selecton_Teacher_Cat(cat);
    Cur_Cat = cat->handle_as<Cat_Control>();
    Set_Fill(Cat_power, cat->Max_power > 0 ? cat->power / cat->Max_power : 0);
    Set_Shown(Info_part, true);
    Set_Shown(Cancle_btn, true);
    Set_Text(Cat_Name, cat->Data.Get_Cat_Name());
    Set_Text(Cat_Value, "智慧 " + std::to_string(static_cast<int>(std::lround(cat->Data.Get_Add_zhihui()))));
    Set_Text(Cat_Level, Level_Text(*cat));
    Set_Cat_Come_state(false);
}

void Teach_Slot::Cancle_Cat(bool is_Back) {
    Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
    Set_Shown(Info_part, false);
    Set_Shown(Cancle_btn, false);
    if (!Owenr) return;
    Owenr->Teacher_Left();
    if (Owenr->Room) Owenr->Room->Cancle_Teaher_Cat();
    Cat_Control* cat = Cur_Cat.get();
    Cur_Cat = {};
    Owenr->had_promote_gene = false;
    Set_Cat_Come_state(false);
    if (is_Back && cat) Owenr->Cat_Spawn_Event(cat);
}

void Teach_Slot::Set_Cat_Come_state(bool come) {
    Cat_Come = come;
    Set_Text(Come_state, come ? ready_text : not_ready_text);
}

void Teach_Slot::Update_Cat_State() {
    Cat_Control* cat = Cur_Cat.get();
    if (!cat) return;
    cat->Consume_work_Power();
    if (Cur_Cat) Set_Fill(Cat_power, cat->Max_power > 0 ? cat->power / cat->Max_power : 0);
}

void Teach_Slot::Show_Highlight() {
    if (selecton_back) selecton_back->color = On_Selecton ? highlight : plain;
}

// A student's food slot.

void Material_Slot::Show() {
    Set_Fill(Slot_fill, Cur_mater_max_time > 0 ? Cur_time / Cur_mater_max_time : 0);
    if (!Materail_image) return;
    const auto* stock = Storage_Manager::Instance();
    const auto index = static_cast<size_t>(Cur_type);
    Materail_image->sprite = stock && on_Fire && index < stock->material_sprite.size() ? stock->material_sprite[index]
                                                                                      : platform::no_sprite;
    Materail_image->object().set_active(on_Fire);
}

void Material_Slot::Empty() {
    Cur_type = Material_type::Null;
    Cur_exp = 0;
    on_Fire = false;
    Cur_time = 0;
    Show();
}

bool Material_Slot::Update_Slider(float delta) {
    Studio_Slot* seat = Connect_Slot;
    if (!seat || !seat->Cur_Cat || !seat->Cat_Come || !Ower) return false;
    if (!Ower->Update_Cur_Cat_Exp(*seat, delta * Cur_exp * Ower->Teacher_effecty)) {
        seat->Cancle_Cat(true);
        return true;
    }
    Cur_time -= delta;
    if (Cur_time <= 0) {
        Cur_time = 0;
        Unit_Ledger::Note(Unit_Change::consumption);
        if (Ower->Take_Can(Cur_type)) Cur_time = Cur_mater_max_time;
        else Empty();
    }
    Show();
    return true;
}

bool Material_Slot::Set_Material(Material_type kind) {
    if (!Ower || Can_Exp(kind) <= 0) return false;
    // A can nobody has eaten from yet goes back; a started one is spent.
    const bool give_back = Untouched();
    if (!(give_back && Cur_type == kind) && !Ower->Has_Can(kind)) {
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        return false;
    }
    Audio_Manager::Play(Audio_Type::UI, "UI_物品置入");
    if (give_back) Ower->Return_Can(Cur_type);
    else if (on_Fire) Unit_Ledger::Note(Unit_Change::consumption);
    Ower->Take_Can(kind);
    Cur_type = kind;
    Cur_time = Cur_mater_max_time;
    on_Fire = true;
    Cur_exp = Can_Exp(kind);
    Show();
    return true;
}

void Material_Slot::Set_Material_achidata(Material_type kind, float time_left) {
    Cur_type = kind;
    Cur_exp = Can_Exp(kind);
    on_Fire = true;
    Cur_time = std::clamp(time_left, 0.0f, Cur_mater_max_time);
    Show();
}

void Material_Slot::Click_Slot() {
    if (on_selecton || !Ower) return;
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    Ower->Set_Material_Selecton_part(*this);
}

// A student's seat.

void Studio_Slot::Inite_Studio_Slot() {
    is_inite = true;
    mater_slot.Connect_Slot = this;
    mater_slot.Ower = Owenr;
    Set_Shown(Lock_Mask, false);
    Set_Shown(food_part, true);
    if (!Cur_Cat) Set_Cat_Come_state(false);
}

void Studio_Slot::Set_Cat(Cat_Control* cat) {
    if (!cat || !Owenr || !Owenr->Room || !is_inite) return;
    if (Cur_Cat) Cancle_Cat(true);
    Cur_Cat = cat->handle_as<Cat_Control>();
    Set_Cat_Come_state(false);
    Show_Progress();
    Owenr->Room->Selecton_Studio_Cat(cat);
    Set_Shown(Info_part, true);
    Set_Shown(Cancle_btn, true);
    Set_Text(Cat_Name, cat->Data.Get_Cat_Name());
}

void Studio_Slot::Cancle_Cat(bool is_back) {
    platform::log_info("Cancle_Cat");
    Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
    Set_Cat_Come_state(false);
    Cat_Control* cat = Cur_Cat.get();
    Cur_Cat = {};
    if (cat && Owenr && Owenr->Room) Owenr->Room->Cancle_Studio_Cat(cat);
    Set_Shown(Info_part, false);
    Set_Shown(Cancle_btn, false);
    if (cat && is_back && Owenr && !Owenr->on_open_teacher) Owenr->Cat_Spawn_Event(cat);
}

void Studio_Slot::Set_Cat_Come_state(bool come) {
    Cat_Come = come;
    Set_Text(come_state, come ? ready_text : not_ready_text);
}

void Studio_Slot::Show_Progress() {
    const Cat_Control* cat = Cur_Cat.get();
    if (!cat) return;
    Set_Text(Cat_Level, Level_Text(*cat));
    Set_Fill(Cat_Exp, cat->Data.Cur_Max_Exp > 0 ? cat->Data.Cur_Exp / cat->Data.Cur_Max_Exp : 0);
}

void Studio_Slot::Show_Highlight() {
    if (selecton_back) selecton_back->color = On_Selecton ? highlight : plain;
}
