/*
 * Gives an egg its code, fills it with the future cat's data and counts its incubation up until it
 * is complete, after which further time is ignored.
 */
#include "core/Egg_Base.h"

#include "core/Identity_Code.h"

Egg_Base::Egg_Base() : HashCode(next_identity_code()) {}

void Egg_Base::Inite_Egg_Data(const std::vector<Gene_Data>& genes, const Cat_Darw_Package& look, const std::string& name) {
    Gene_List.insert(Gene_List.end(), genes.begin(), genes.end());
    // Only the first two parts count: "Luna_Star_7" gives "Luna" and "Star".
    const auto first = name.find('_');
    if (first == std::string::npos) {
        Cat_name = name;
    } else {
        Front_name = name.substr(0, first);
        const auto second = name.find('_', first + 1);
        Cat_name = name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    // Ten seconds plus each gene's time: genes of 5 and 2.5 make 17.5.
    Max_Incubate_Value = 10;
    for (const auto& g : Gene_List) Max_Incubate_Value += g.Incubate_Time;
    cat_pacage = look;
}

void Egg_Base::Incubate_Action(float delta_time) {
    if (Complite_Incubate) return;
    Cur_Incubate_Value += delta_time;
    if (Cur_Incubate_Value >= Max_Incubate_Value) Complite_Incubate = true;
}
