#pragma once
// The recipe chooser: every recipe of the table, those with fixed inputs first,
// then each alternative of the others as its own entry. Picking one hands it to
// the line the chooser was opened for.
#include <vector>

#include "core/Formula_Data.h"

namespace platform {
class Game_Object;
}  // namespace platform

struct Formula_Data_Table;

struct Creat_Selecton_item {
    Formula_Data recipe;
    bool alternative = false;  // one choice of a recipe with alternatives
};

class Product_selecton_panel {
public:
    std::vector<Creat_Selecton_item> items;
    int for_line = -1;
    platform::Game_Object* root = nullptr;
    platform::Game_Object* entries_root = nullptr;  // one button per item

    // Lists every recipe of the table.
    void Build_List(const Formula_Data_Table& table);
    void Open(int line);
    void Close();
    bool Is_Open() const;
};
