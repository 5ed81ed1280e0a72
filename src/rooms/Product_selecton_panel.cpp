/*
 * Flattens the recipe table into one list of choices and remembers which line is choosing, with
 * for_line doubling as the open flag.
 */
#include "rooms/Product_selecton_panel.h"

#include "data/Formula_Data_Table.h"
#include "platform/scene.h"

void Product_selecton_panel::Build_List(const Formula_Data_Table& table) {
    items.clear();
    for (const Formula_Data& recipe : table.Target_formula_Data_List) items.push_back({recipe, false});
    // A recipe with three alternatives adds three items; one with none adds nothing.
    for (const UnFormula_Data& recipe : table.Untarget_formula_Data_List)
        for (const Need_Material_data& alternative : recipe.need_Material_Datas)
            items.push_back({recipe.Choose(alternative), true});
}

void Product_selecton_panel::Open(int line) {
    for_line = line;
    if (root) root->set_active(true);
}

void Product_selecton_panel::Close() {
    for_line = -1;
    if (root) root->set_active(false);
}

bool Product_selecton_panel::Is_Open() const { return for_line >= 0; }
