#pragma once
// The look table: part shapes, coat patterns, accessories and whole-cat skins, and
// the rules that make a random look, a child's look from its parents' looks, and
// the stored form of a look. Looks refer to entries by value; the stored form keeps
// only the entries' identifiers.
#include <vector>

#include "core/Cat_Darw_Package.h"
#include "core/Cat_Look_Art.h"

struct Cat_Color_Table {
    static constexpr const char* file_name = "Cat_Color_Table.json";

    std::vector<Cat_Textrue> cat_Color_Tables;
    std::vector<Mode_sprte> Head_Modle_list;
    std::vector<Mode_sprte> Bear_modle_list;
    std::vector<Mode_sprte> Body_modle_list;
    std::vector<Mode_sprte> Tail_modle_list;
    std::vector<Mode_sprte> Eye_modle_list;
    // Accessory n (n >= 1) uses entry n - 1.
    std::vector<platform::Sprite_Id> asscesy_modle_list;
    Mode_sprte Normal_hand;
    std::vector<Cat_Darw_Package> Other_Cat_Skin;
    Cat_Look_Art art;

    Cat_Darw_Package Get_Random_Modle() const;
    Cat_Darw_Package Get_Random_Modle(const Cat_Darw_Package& father_package, const Cat_Darw_Package& mather_package) const;
    Cat_Draw_Save_Data pacage_to_SaveData(const Cat_Darw_Package& package) const;
    Cat_Darw_Package SaveData_To_Package(const Cat_Draw_Save_Data& data) const;
    // A stored package's pictures are another run's ids: the look is rebuilt from its
    // shape ids and pattern name, as a saved cat's is.
    Cat_Darw_Package Package_From_Ids(const Cat_Darw_Package& stored) const {
        return SaveData_To_Package(pacage_to_SaveData(stored));
    }
    platform::Sprite_Id Get_Acc_Sprite(ACC_Name name) const;
    // The skin's own package, or none.
    const Cat_Darw_Package* Find_Skin(other_Cat name) const;

    static constexpr int accessory_count = 10;
};
