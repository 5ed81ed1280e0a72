#include "rooms/Creat_Line.h"

#include <algorithm>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "platform/widgets/widgets.h"
#include "rooms/Function_Room.h"
#include "rooms/Function_panel.h"

std::string Recipe_Text(const Formula_Data& recipe) {
    std::string text;
    for (const Need_Material_data& input : recipe.need_Material) {
        if (!text.empty()) text += " + ";
        text += std::string(enum_name(input.material_Type)) + "×" + std::to_string(input.Spawn_Count);
    }
    return text;
}

void Creat_Line::Forget_Recipe() {
    Cur_formul_data.reset();
    Cur_Creat_Material = Material_type::Null;
    if (room) room->Set_Order(0);
    material_Fill_Infos.clear();
    Show_Recipe();
}

void Creat_Line::inite_action() {
    Forget_Recipe();
    Update_Creat_slider(0);
    Remove_Cat();
}

void Creat_Line::Rearm(const std::optional<Formula_Data>& recipe) {
    Ceart_Change_event.invoke(recipe);
    if (Owner) Owner->Change_Spawn_Item(Slot_number, recipe);
}

void Creat_Line::Complite_selecton(const Formula_Data& recipe) {
    Cur_formul_data = recipe;
    Cur_Creat_Material = recipe.Spawn_Material;
    material_Fill_Infos.clear();
    for (const Need_Material_data& input : recipe.need_Material)
        material_Fill_Infos.push_back({input.material_Type, 0, input.Spawn_Count});
    if (room) room->Set_Order(1);
    Show_Recipe();
    Rearm(Cur_formul_data);
}

void Creat_Line::Clear_slot() {
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    Forget_Recipe();
    Rearm(std::nullopt);
}

void Creat_Line::Updata_Creat_Count(int number) {
    Audio_Manager::Play(Audio_Type::UI, "UI_小选择通用");
    if (!Cur_formul_data || !room) return;
    room->Add_Order(number);
    Show_Count();
}

void Creat_Line::Clear_Creat_Count() {
    Audio_Manager::Play(Audio_Type::UI, "UI_小选择通用");
    if (room) room->Set_Order(0);
    Show_Count();
}

void Creat_Line::Set_Creat_Count(int count) {
    if (!Cur_formul_data || !room) return;
    room->Set_Order(count);
    Show_Count();
}

void Creat_Line::Rduce_Creat_Count() {
    if (room) room->Reduce_Order();
    Show_Count();
}

int Creat_Line::Cur_creat_Number() const { return room ? room->Order_Count() : 0; }

int Creat_Line::Delivered(Material_type kind) const {
    for (const Material_Fill_info& info : material_Fill_Infos)
        if (info.Cur_tpye == kind) return info.Count;
    return 0;
}

void Creat_Line::Update_Materai_Count(Material_type kind, int count) {
    for (Material_Fill_info& info : material_Fill_Infos)
        if (info.Cur_tpye == kind) {
            info.Count = std::max(count, 0);
            Show_Fill(info);
        }
}

void Creat_Line::Update_Creat_slider(float fraction) {
    if (view.slider) view.slider->set_fill_amount(std::clamp(fraction, 0.0f, 1.0f));
}

void Creat_Line::Add_new_Cat(Cat_Control* cat) {
    worker = cat ? cat->handle_as<Cat_Control>() : platform::Handle<Cat_Control>();
    if (Cur_work_slot) Cur_work_slot->text = cat ? "工人:" + cat->Data.Get_Cat_Name() : "";
}

void Creat_Line::Remove_Cat() { Add_new_Cat(nullptr); }

void Creat_Line::Set_Unlock(bool value) {
    unLock = value;
    if (view.locked) view.locked->set_active(!value);
}

void Creat_Line::Show_Fill(Material_Fill_info& info) {
    if (!info.text) return;
    info.text->text = std::string(enum_name(info.Cur_tpye)) + " " + std::to_string(info.Count) + "/" +
                      std::to_string(info.Need);
}

void Creat_Line::Show_Count() {
    if (!view.count) return;
    const int count = Cur_creat_Number();
    view.count->text = count >= endless ? "无限" : std::to_string(count);
}

void Creat_Line::Show_Recipe() {
    if (view.product)
        view.product->text = Cur_formul_data ? std::string(enum_name(Cur_Creat_Material)) : "未选择配方";
    Show_Count();
    // The row has two input displays; a recipe's inputs take them in order.
    for (size_t i = 0; i < fill_views.size(); ++i) {
        const bool used = i < material_Fill_Infos.size();
        if (fill_views[i]) fill_views[i]->object().set_active(used);
        if (used) {
            material_Fill_Infos[i].text = fill_views[i];
            Show_Fill(material_Fill_Infos[i]);
        }
    }
}
