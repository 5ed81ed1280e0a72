#pragma once
// One production line's row of the workshop window: its recipe, the inputs
// delivered so far, its progress and its worker. Its order count is its line
// room's: the row's buttons change it there, and its widgets, when built, only show it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Formula_Data.h"
#include "core/Material_Data.h"
#include "platform/handle.h"
#include "platform/widgets/listener_list.h"

namespace platform {
class Game_Object;
class Image;
class Label;
}  // namespace platform

class Cat_Control;
class Function_panel;
class Function_Room;

struct Material_Fill_info {
    Material_type Cur_tpye = Material_type::Null;
    int Count = 0;  // units delivered
    int Need = 0;   // units one product takes
    platform::Label* text = nullptr;  // the row's display it is shown on
};

// The widgets of a row; none in a bare colony.
struct Creat_Line_View {
    platform::Label* product = nullptr;
    platform::Label* count = nullptr;
    platform::Image* slider = nullptr;
    platform::Label* state = nullptr;
    platform::Game_Object* locked = nullptr;
};

class Creat_Line {
public:
    static constexpr int max_count = 99;
    static constexpr int endless = 100;

    int Slot_number = 0;
    platform::Label* Cur_work_slot = nullptr;  // the worker display
    platform::Handle<Cat_Control> worker;
    std::vector<Material_Fill_info> material_Fill_Infos;
    std::optional<Formula_Data> Cur_formul_data;
    platform::Listener_List<const std::optional<Formula_Data>&> Ceart_Change_event;
    bool unLock = false;
    Function_panel* Owner = nullptr;
    Function_Room* room = nullptr;  // the line's room, which keeps the order
    Material_type Cur_Creat_Material = Material_type::Null;
    Creat_Line_View view;
    std::array<platform::Label*, 2> fill_views{};  // the row's two input displays

    void inite_action();
    // The player picked a recipe: shown, one unit ordered, the line's room re-armed.
    void Complite_selecton(const Formula_Data& recipe);
    void Clear_slot();
    void Updata_Creat_Count(int number);
    void Clear_Creat_Count();
    void Set_Creat_Count(int count);
    void Rduce_Creat_Count();
    // Units still to make, or `endless`: the room's order.
    int Cur_creat_Number() const;
    void Update_Materai_Count(Material_type kind, int count);
    void Update_Creat_slider(float fraction);
    void Add_new_Cat(Cat_Control* cat);
    void Remove_Cat();
    void Set_Unlock(bool value);
    // Delivered units of a kind, as the row shows them.
    int Delivered(Material_type kind) const;

private:
    void Show_Recipe();
    void Show_Count();
    void Show_Fill(Material_Fill_info& info);
    void Rearm(const std::optional<Formula_Data>& recipe);
    // No recipe, no order, nothing delivered: the line as it stands empty.
    void Forget_Recipe();
};

std::string Recipe_Text(const Formula_Data& recipe);
