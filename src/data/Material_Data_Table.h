#pragma once
// The item table: one record per item kind with its weight, the texts the storage
// panel shows, and the stock a new colony starts with. In the asset each row holds
// an item and its texts together, under the kind's own name, so that a row cannot
// drift away from its kind.
#include <array>
#include <string>
#include <vector>

#include "core/Material_Data.h"

class Json_Reader;

struct materal_text {
    Material_type type = Material_type::Null;
    std::string Material_desctip;
    std::string Materal_woker_txt;
};

struct Material_Data_Table {
    static constexpr const char* file_name = "Material_Data_Table.json";

    std::vector<Material_Data> material_Datas;  // one per kind, in the asset's order
    std::vector<materal_text> Material_text_list;
    std::vector<Need_Material_data> New_Game_Material;

    // The first record of the kind, or the all-zero record when the table has none.
    // Indexed by kind: the look-up runs in per-frame paths.
    Material_Data Get_Material_data(Material_type type) const;
    // Rebuilds the index after material_Datas changed; the reader calls it.
    void Index_Kinds();

private:
    static constexpr int no_row = -1;
    std::array<int, Material_type_count> row_of_kind = Unindexed();
    static std::array<int, Material_type_count> Unindexed();
};

// Every kind but Null once, its name the kind's own, 0 < Weight < 42 (what a new
// cat carries, so that every item can be carried, and an egg handed over needs
// strictly more than its weight); starting stock of ordinary items only.
void read_table(const Json_Reader& root, Material_Data_Table& table);
