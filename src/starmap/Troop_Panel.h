#pragma once
// The cat page of the command panel: one row per colony cat, in roster order, with
// its level and stats, its four work priorities and the battle button; pointing at
// a row shows the cat's genes in the gene pop-up, selecting it pins them. Only the
// four rows in sight exist, each showing the cat at its place from the scroll
// position on: a row built per cat cost every colony a panel's worth of widgets.
#include <array>
#include <memory>
#include <vector>

#include "platform/handle.h"
#include "platform/scene.h"
#include "platform/widgets/widgets.h"
#include "starmap/Work_priority_btn.h"
#include "ui/Gene_List_panel.h"

class Cat_Control;
class Cat_Portrait;
class Scroll_Hide;
class Troop_Panel;

class Troop_Selecton_item {
public:
    Troop_Panel* ower = nullptr;
    platform::Game_Object* row = nullptr;
    platform::Image* Selecton_image = nullptr;
    Cat_Portrait* portrait = nullptr;
    platform::Label* Cat_Name = nullptr;
    platform::Label* cat_stats = nullptr;  // wisdom, dexterity, attack, stamina, skill
    platform::Label* Cat_life = nullptr;
    platform::Label* Cat_Level = nullptr;
    platform::Image* Cat_exp_slider = nullptr;
    platform::Label* cat_genes = nullptr;  // how many; the pop-up lists them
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
    Scroll_Hide* scroll_control = nullptr;
    Gene_List_panel* gene_list_panel = nullptr;
    // The rows in sight, top to bottom; one without a cat is hidden.
    std::vector<std::unique_ptr<Troop_Selecton_item>> troop_Selecton_Items;

    // Four rows fill the panel's page; the scroll bar stands to their right.
    static constexpr float row_height = 105;
    static constexpr float row_width = 796;
    static constexpr std::array<Work_Type, 5> row_buttons{Work_Type::Null, Work_Type::搬运, Work_Type::生产,
                                                          Work_Type::研究, Work_Type::教学};

    void on_destroy() override;
    void update() override;
    void Inite_troop();
    void Update_Cat_info();
    void Add_Cat(Cat_Control* cat);
    void Remove_Cat(Cat_Control* cat);
    // Selects the row's cat, or lets it go if it was selected.
    void Select(Troop_Selecton_item* item);
    // The page is left or the panel closed: the pop-up goes, pinned or not.
    void Close_Genes();
    // Shows the four rows from the scroll position on.
    void Updata_selecton_active(float last_value, float Step_value);
    // The row showing the cat, or null while it is scrolled out of sight.
    Troop_Selecton_item* Row_Of(const Cat_Control* cat) const;
    int First_Shown_Row() const { return first_row_; }
    // The listed cats in roster order.
    const std::vector<platform::Handle<Cat_Control>>& Roster() const { return roster_; }
    const Cat_Control* Selected_Cat() const { return selected_.get(); }

private:
    bool Listed(const Cat_Control* cat) const;
    void Build_Row();
    void Show_Rows();
    void Rows_Changed();
    bool listening_ = false;
    std::vector<platform::Handle<Cat_Control>> roster_;
    platform::Handle<Cat_Control> selected_;
    std::vector<Gene_Hover_Row> hover_rows_;
    int first_row_ = 0;
};
