#pragma once
// One small button of a cat's row: a work button shows the cat's priority for its
// kind of work and cycles it 0 -> 1 -> 2 -> 3 -> 0 on each tap; the battle button
// (work kind Null) puts the cat into or out of the battle troop, always leaving at
// least one cat at home.
#include <array>

#include "core/Work_Type.h"
#include "platform/widgets/widgets.h"

class Troop_Selecton_item;

class Work_priority_btn {
public:
    platform::Label* Priority_text = nullptr;
    platform::Button* button = nullptr;
    Work_Type work_type = Work_Type::Null;
    Troop_Selecton_item* owenr = nullptr;
    std::array<platform::Color, 4> nuber_color{{{0.55f, 0.55f, 0.6f, 1},
                                                 {0.6f, 0.85f, 1.0f, 1},
                                                 {0.55f, 0.95f, 0.5f, 1},
                                                 {1.0f, 0.75f, 0.3f, 1}}};
    platform::Color True_color{1.0f, 0.8f, 0.3f, 1};
    platform::Color false_color{0.6f, 0.62f, 0.7f, 1};
    int Cur_Level = 0;

    static constexpr int max_priority = 3;

    void Set_Level(int value);
    void Click_Btn();
    void Click_Battale_btn();
};
