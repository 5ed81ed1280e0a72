#pragma once
// The cat page of the command panel: one row per colony cat, in roster order, with
// its level, stats and genes, its four work priorities and the battle button. Rows
// come and go with the cats; at most four show their details at a time.
#include <array>
#include <memory>
#include <vector>

#include "platform/handle.h"
#include "platform/scene.h"
#include "platform/widgets/widgets.h"
#include "starmap/Work_priority_btn.h"

class Cat_Control;
class Troop_Panel;

class Troop_Selecton_item {
public:
    Troop_Panel* ower = nullptr;
    platform::Game_Object* row = nullptr;
    platform::Image* Selecton_image = nullptr;
    platform::Label* Cat_Name = nullptr;
    platform::Label* cat_stats = nullptr;  // wisdom, dexterity, attack, stamina, skill
    platform::Label* Cat_life = nullptr;
    platform::Label* Cat_Level = nullptr;
    platform::Image* Cat_exp_slider = nullptr;
    platform::Label* cat_genes = nullptr;
    platform::Game_Object* info_part = nullptr;
    platform::Handle<Cat_Control> Cur_Cat;
    bool On_Selecton = false;
    // The battle button first, then 搬运, 生产, 研究, 教学.
    std::array<Work_priority_btn, 5> work_Priority_Btns;

    void inite_selecton(Cat_Control* cat);
    void Update_info();
};

class Troop_Panel : public platform::Behaviour {
public:
    platform::Game_Object* cat_list_root = nullptr;
    platform::Scroll_View* scroll_control = nullptr;
    std::vector<std::unique_ptr<Troop_Selecton_item>> troop_Selecton_Items;
    Troop_Selecton_item* Cur_selecton = nullptr;

    static constexpr float row_height = 150;
    static constexpr int shown_details = 4;
    static constexpr std::array<Work_Type, 5> row_buttons{Work_Type::Null, Work_Type::搬运, Work_Type::生产,
                                                          Work_Type::研究, Work_Type::教学};

    void on_destroy() override;
    void Inite_troop();
    void Update_Cat_info();
    void Add_Cat(Cat_Control* cat);
    void Remove_Cat(Cat_Control* cat);
    void Select(Troop_Selecton_item* item);
    // Shows the details of the four rows from the scroll position on.
    void Updata_selecton_active(float last_value, float Step_value);
    Troop_Selecton_item* Row_Of(const Cat_Control* cat) const;
    float Step_Value() const;

private:
    void Place_Rows();
    bool listening_ = false;
};
