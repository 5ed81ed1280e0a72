// A colony loaded from a save brings its cats back as they were.
#include "data/Game_Tables.h"
#include "genetics/Cat_Modle.h"
#include "support/Stand_In_Colony_Fixture.h"

namespace {

using namespace colony_test;

class Restored_Colony : public Colony {
protected:
    // Writes the save that the colony is then restored from, starting from the loaded archive so
    // that fields not set here keep their values.
    void Before_Start(ArchiveData_manager& archive) override {
        AchiveData data = archive.Load_Data();
        const auto& looks = game_tables().looks;
        Cat_Save_Data cat;
        cat.Cat_Darw = looks.pacage_to_SaveData(looks.Get_Random_Modle());
        cat.gene_Datas = {*game_tables().genes.Find(Gene_Name::强健), *game_tables().genes.Find(Gene_Name::笨猫)};
        cat.Point = {3, 0.85f, 0};
        cat.Cur_level = 12;
        cat.Level = 2;
        cat.Cur_pwoer_value = 55;
        cat.Cur_Exp_value = 321;
        cat.Work_priority = {1, 0, 5, 2};
        cat.on_Battale = true;
        // The copy is taken before the second cat is edited below, so it describes All_Cat[0]
        // alone.
        saved = cat;
        data.All_Cat_Data = {cat, cat};
        data.All_Cat_Data[1].Point = {-3, -4.6f, 0};
        data.All_Cat_Data[1].Level = 1;
        data.Game_all_egg.resize(1);
        // A high code on a saved egg: codes handed out after loading have to begin beyond it, or
        // two objects could share one.
        data.Game_all_egg[0].HashCode = 1'000'000;
        archive.Save_Data(data);
    }
    Cat_Save_Data saved;
};

TEST_F(Restored_Colony, CatsComeBackWithTheirValuesAndANewName) {
    ASSERT_EQ(game->All_Cat.size(), 2u);
    Cat_Control& cat = *game->All_Cat[0];
    EXPECT_EQ(cat.Data.Cur_lv, 12);
    EXPECT_FLOAT_EQ(cat.Data.Cur_Exp, 321);
    EXPECT_FLOAT_EQ(cat.power, 55);
    EXPECT_EQ(cat.object().position(), saved.Point);
    EXPECT_EQ(cat.Cur_level_number, 2);
    // The save holds bare numbers whose position names the work, so {1, 0, 5, 2} must come back
    // paired in this order.
    const std::vector<std::pair<Work_Type, int>> priorities{
        {Work_Type::搬运, 1}, {Work_Type::生产, 0}, {Work_Type::研究, 5}, {Work_Type::教学, 2}};
    EXPECT_EQ(cat.work_priority, priorities);
    EXPECT_TRUE(cat.On_Battle_Cat);
    EXPECT_EQ(cat.gene_Datas, saved.gene_Datas);
    EXPECT_FALSE(cat.Data.Cat_name.empty());
    EXPECT_EQ(game_tables().looks.pacage_to_SaveData(cat.Skin_Modle->Cur_Cat_package), saved.Cat_Darw);
    // Genes act again on load: 强健 +20 and 笨猫 -15 on the bases.
    EXPECT_FLOAT_EQ(cat.Data.Body_value_Base.Base_add, 20);
    EXPECT_FLOAT_EQ(cat.Data.Attack_value_Base.Base_add, -15);
    EXPECT_EQ(game->All_Cat[1]->Cur_level_number, 1);
}

TEST_F(Restored_Colony, NewCodesStartAboveTheSavedOnes) {
    // Default construction alone gives the egg its code.
    Egg_Base egg;
    EXPECT_GT(egg.HashCode, 1'000'000);
}

TEST_F(Restored_Colony, RestoredCatsWalkOnFromWhereTheyStood) {
    Cat_Control& cat = *game->All_Cat[0];
    seconds(20);
    EXPECT_EQ(cat.Cur_level_number, 2);
    // The cat was saved at y 0.85 and the other deck's cat at -4.6, so a height above 0.25 after
    // 20 s shows that it did not drop to the deck below.
    EXPECT_GT(cat.object().position().y, 0.25f) << "still on deck 2";
}

}  // namespace
