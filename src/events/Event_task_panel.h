#pragma once
// The hole's need list: a row per kind of item the meteor hole needs, with how many
// are needed and how many the haulers have brought. Its rows are made once; a need
// with more kinds than rows shows the first kinds, and a kind named twice shares one
// row and one delivered count.
#include <array>
#include <map>
#include <vector>

#include "core/Material_Data.h"
#include "platform/widgets/widgets.h"
#include "ui/Panel_Base.h"

class Event_task_panel : public Panel_Base {
public:
    static constexpr int row_count = 4;

    // Child 0 of a row is the item's picture, child 2 its count label.
    std::vector<platform::Game_Object*> need_materal_list;
    std::vector<platform::Game_Object*> load_materal_list;
    std::map<Material_type, platform::Label*> matera_text_dict;
    std::map<Material_type, int> matera_Count__dict;
    platform::Label* Event_name = nullptr;
    platform::Label* descrip_txt = nullptr;
    int need_count = 0;

    void Build(platform::Game_Object& canvas_root);
    void inite_task_panel(const std::vector<Material_Count>& need_matera);
    void Load_materal(const Material_Data& materal);

private:
    // The need row of each registered kind, and what it asks for.
    std::map<Material_type, int> row_of_;
    std::array<int, row_count> row_need_{};
};
