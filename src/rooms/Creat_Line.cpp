/*
 * Carries the row's button actions to the line's room and redraws the row from what the room then
 * holds. An action changes the room first and calls Show after it, so the labels follow the room's
 * answer, clamped or refused, and not the click. The row keeps no copy of the order or the recipe.
 * Room and widgets may both be null, and each use is guarded.
 */
#include "rooms/Creat_Line.h"

#include <algorithm>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "platform/widgets/widgets.h"

namespace {

void Set_Text(platform::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

}  // namespace

// Two of A and one of B read "A×2 + B×1"; a recipe without inputs gives an empty string.
std::string Recipe_Text(const Formula_Data& recipe) {
    std::string text;
    for (const Need_Material_data& input : recipe.need_Material) {
        if (!text.empty()) text += " + ";
        text += std::string(enum_name(input.material_Type)) + "×" + std::to_string(input.Spawn_Count);
    }
    return text;
}

void Creat_Line::Complite_selecton(const Formula_Data& recipe) {
    if (room) room->Change_Recipe(recipe);
    Show();
}

void Creat_Line::Clear_slot() {
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    if (room) room->Change_Recipe(std::nullopt);
    Show();
}

// The click sounds even when there is no recipe to order. The number is added to the order, while
// Set_Creat_Count replaces it.
void Creat_Line::Updata_Creat_Count(int number) {
    Audio_Manager::Play(Audio_Type::UI, "UI_小选择通用");
    if (!room || !room->formula_data) return;
    room->Add_Order(number);
    Show();
}

// Setting the order to 0 also ends an endless one, which adding a number cannot do.
void Creat_Line::Clear_Creat_Count() {
    Audio_Manager::Play(Audio_Type::UI, "UI_小选择通用");
    if (room) room->Set_Order(0);
    Show();
}

void Creat_Line::Set_Creat_Count(int count) {
    if (!room || !room->formula_data) return;
    room->Set_Order(count);
    Show();
}

void Creat_Line::Rduce_Creat_Count() {
    if (room) room->Reduce_Order();
    Show();
}

int Creat_Line::Cur_creat_Number() const { return room ? room->Order_Count() : 0; }

bool Creat_Line::unLock() const { return room && room->object().active_self(); }

int Creat_Line::Delivered(Material_type kind) const {
    return room ? Function_Room::Count_Of(room->Had_Material_count, kind) : 0;
}

// The lock mark is set before the room check, so a row without a room still shows as locked.
void Creat_Line::Show() {
    if (view.locked) view.locked->set_active(!unLock());
    if (!room) return;
    const std::optional<Formula_Data>& recipe = room->formula_data;
    Set_Text(view.product, recipe ? std::string(enum_name(recipe->Spawn_Material)) : "未选择配方");
    const int count = Cur_creat_Number();
    Set_Text(view.count, count >= endless ? "无限" : std::to_string(count));
    if (view.slider) view.slider->set_fill_amount(std::clamp(room->Progress(), 0.0f, 1.0f));
    const Cat_Control* worker = room->Cur_work_list.empty() ? nullptr : room->Cur_work_list.front().get();
    // The first worker in the list stands for the line; with none the display is blanked.
    Set_Text(Cur_work_slot, worker ? "工人:" + worker->Data.Get_Cat_Name() : "");
    // The row has two input displays; a recipe's inputs take them in order.
    for (size_t i = 0; i < fill_views.size(); ++i) {
        platform::Label* text = fill_views[i];
        if (!text) continue;
        // With one input the second display is switched off, and with no recipe both are.
        const bool used = recipe && i < recipe->need_Material.size();
        if (text->object().active_self() != used) text->object().set_active(used);
        if (!used) continue;
        const Need_Material_data& input = recipe->need_Material[i];
        // Delivered over needed: one of three units reads "1/3" after the name.
        Set_Text(text, std::string(enum_name(input.material_Type)) + " " +
                           std::to_string(Delivered(input.material_Type)) + "/" + std::to_string(input.Spawn_Count));
    }
}
