// A colony loaded from a save brings its cats back as they were.
#include <cmath>

#include "data/Game_Tables.h"
#include "genetics/Cat_Modle.h"
#include "support/Colony_Fixture.h"

namespace {


// Boots the colony from a save prepared in advance, with one record in good order but for a bad
// priority and one with several fields missing or out of range.
class RestoredColony : public Ship_Colony_Fixture {
protected:
    void Before_Start(ArchiveData_manager& archive) override {
        // Starts from the data already in the archive and changes only some parts, so the rest of
        // the save stays as it was.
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
        // Read by position: hauling 1, production 0, research 5, teaching 2. The 0 is a valid
        // choice and must survive, while the 5 is out of range and comes back as 3.
        cat.Work_priority = {1, 0, 5, 2};
        cat.on_Battale = true;
        cat.Cur_life = 40;
        cat.Front_name = "小";
        cat.Cat_name = "花";
        // Kept before the second record is altered, so the tests can compare the first cat with
        // what was written.
        saved = cat;
        data.All_Cat_Data = {cat, cat};
        // As files from before names and life were kept hold them; the deck is no deck.
        data.All_Cat_Data[1].Cur_life = 0;
        data.All_Cat_Data[1].Front_name.clear();
        data.All_Cat_Data[1].Cat_name.clear();
        data.All_Cat_Data[1].Level = 7;
        data.All_Cat_Data[1].Point = {-3, -4.6f, 0};
        data.Game_all_egg.resize(1);
        // A high code on a saved egg, so that codes given out after loading have to continue
        // beyond it and can't collide.
        data.Game_all_egg[0].HashCode = 1'000'000;
        // The middle value is the deck, and 0 is no deck, so the loader has to correct it.
        data.All_Abanden_list = {{{-2, -4.6f, 0}, 0, game_tables().material.Get_Material_data(Material_type::电池)}};
        archive.Save_Data(data);
    }
    Cat_Save_Data saved;
};

TEST_F(RestoredColony, CatsComeBackWithTheirValuesNameAndLife) {
    ASSERT_EQ(game->All_Cat.size(), 2u);
    Cat_Control& cat = *game->All_Cat[0];
    EXPECT_EQ(cat.Data.Cur_lv, 12);
    EXPECT_FLOAT_EQ(cat.Data.Cur_Exp, 321);
    EXPECT_FLOAT_EQ(cat.power, 55);
    EXPECT_EQ(cat.object().position(), saved.Point);
    EXPECT_EQ(cat.Cur_level_number, 2);
    // 5 is no priority: the default instead, and a warning.
    const std::vector<std::pair<Work_Type, int>> priorities{
        {Work_Type::搬运, 1}, {Work_Type::生产, 0}, {Work_Type::研究, 3}, {Work_Type::教学, 2}};
    EXPECT_EQ(cat.work_priority, priorities);
    EXPECT_TRUE(cat.On_Battle_Cat);
    EXPECT_EQ(cat.gene_Datas, saved.gene_Datas);
    EXPECT_EQ(cat.Data.Get_Cat_Name(), "小花");
    // Rounding up accepts a life that has lost part of a unit since the load: 39.2 passes, 39 and
    // 40.5 don't.
    EXPECT_EQ(std::ceil(cat.Data.Get_Add_life()), 40);
    const Cat_Control& old = *game->All_Cat[1];
    EXPECT_FALSE(old.Data.Cat_name.empty()) << "a record without a name draws one";
    EXPECT_GT(old.Data.Get_Add_life(), 90) << "0 is a full life, never a dead cat";
    EXPECT_EQ(game_tables().looks.pacage_to_SaveData(cat.Skin_Modle->Cur_Cat_package), saved.Cat_Darw);
    // Genes act again on load: 强健 +20 and 笨猫 -15 on the bases.
    EXPECT_FLOAT_EQ(cat.Data.Body_value_Base.Base_add, 20);
    EXPECT_FLOAT_EQ(cat.Data.Attack_value_Base.Base_add, -15);
    EXPECT_EQ(old.Cur_level_number, 1) << "a deck that does not exist reads as deck 1";
    ASSERT_EQ(tasks->All_Abanden_Item.size(), 1u);
    EXPECT_EQ(tasks->All_Abanden_Item[0]->Cur_level, 1) << "so does a loose item's";
    const std::vector<std::string> named = {
        "AchiveData: All_Cat_Data[0].Work_priority[2]: 5 is no priority, read as 3",
        "AchiveData: All_Cat_Data[1].Level: 7 is no deck, read as 1",
        "AchiveData: All_Cat_Data[1].Work_priority[2]: 5 is no priority, read as 3",
        "AchiveData: All_Abanden_list[0].level: 0 is no deck, read as 1"};
    // Both records carry the bad priority because the second began as a copy of the first, hence
    // two lines for it. Each correction must be logged exactly once.
    for (const std::string& line : named) EXPECT_EQ(count_of(log, line), 1) << line;
}

TEST_F(RestoredColony, NewCodesStartAboveTheSavedOnes) {
    // Nothing is set on this egg: it gets its code when it is built, after the colony has loaded.
    Egg_Base egg;
    EXPECT_GT(egg.HashCode, 1'000'000);
}

TEST_F(RestoredColony, RestoredCatsWalkOnFromWhereTheyStood) {
    Cat_Control& cat = *game->All_Cat[0];
    Run_Seconds(20);
    EXPECT_EQ(cat.Cur_level_number, 2);
    // The cat was saved at height 0.85 on deck 2, while the deck 1 points in this save lie at
    // -4.6, so a height above 0.25 rules out a fall to the lower deck.
    EXPECT_GT(cat.object().position().y, 0.25f) << "still on deck 2";
}

}  // namespace
