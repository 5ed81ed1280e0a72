/*
 * Breeds the egg of two cats from their genes and looks and returns it to the caller, without
 * touching any room's state.
 */
#include "colony/Cat_Control.h"
#include "data/Game_Tables.h"
#include "genetics/Cat_Modle.h"
#include "genetics/Gene_Manager.h"
#include "rooms/Sleep_Room.h"

namespace {

Cat_Darw_Package Look_Of(const Cat_Control& cat) {
    // A cat without a Skin_Modle contributes a default look instead of a null access.
    return cat.Skin_Modle ? cat.Skin_Modle->Cur_Cat_package : Cat_Darw_Package{};
}

}  // namespace

std::shared_ptr<Egg_Base> Sleep_Room::Make_Child(Cat_Control& father, Cat_Control& mother) {
    std::vector<Gene_Data> bad;
    std::vector<Gene_Data> genes;
    Gene_Manager::instatnce().Get_Inherit_Gene(father.gene_Datas, mother.gene_Datas, bad, genes);
    // The egg carries both gene lists, with the bad ones last.
    genes.insert(genes.end(), bad.begin(), bad.end());
    const Game_Tables& tables = game_tables();
    const Cat_Darw_Package look = tables.looks.Get_Random_Modle(Look_Of(father), Look_Of(mother));
    auto egg = std::make_shared<Egg_Base>();
    egg->Inite_Egg_Data(genes, look, tables.names.Random_Name());
    return egg;
}
