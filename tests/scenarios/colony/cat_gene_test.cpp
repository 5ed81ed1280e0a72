/*
 * Checks how genes change a cat's stats and how an egg turns its name and genes into values. A
 * gene acts on the Base_add and Base_mult of the stats when a cat is made with it or gets it
 * later, and its removal has to undo exactly that. Maximum power and carrying weight are cached on
 * the cat, so they can lag behind the stats until something recomputes them. The egg tests need no
 * colony, but one replaces the random draw of the shared Gene_Manager and has to put it back.
 */
#include "support/Colony_Fixture.h"
#include "data/Game_Tables.h"

namespace {


class CatGenes : public Ship_Colony_Fixture {
protected:
    void SetUp() override {
        Ship_Colony_Fixture::SetUp();
        Clear_Cats();
    }
    // Returns a copy, so a test may alter it, as the locked-gene test does, without changing the
    // shared table. The name must have a row, since the result of Find is used unchecked.
    static Gene_Data row(Gene_Name name) { return *game_tables().genes.Find(name); }
    Cat_Control& cat_with(std::vector<Gene_Data> genes) { return Spawn_Cat(nodes->layout->Ship_door, 1, std::move(genes)); }

    // The position in this list is the number a failed restore check prints: stat 3 is
    // Body_value_Base. A stat left out here would go unchecked.
    static std::vector<game_value> stats(const Cat_Data& d) {
        return {d.zhihui_value_Base,       d.lingqiao_value_Base,    d.Attack_value_Base,     d.Body_value_Base,
                d.Skill_Value_Base,        d.life_length_Base,       d.speed_Base,            d.All_Work_effective_Base,
                d.Creat_effective_Base,    d.Reserch_effective_Base, d.Teach_effective_Base,  d.Consume_power_value_Base,
                d.Power_Recover_value_Base, d.Power_Value,           d.Take_Weight_Base,      d.Breed_Weight};
    }
};

TEST_F(CatGenes, GoodGenesRaiseTheirStat) {
    struct Case {
        Gene_Name gene;
        float (Cat_Data::*value)() const;
    };
    const Case cases[] = {{Gene_Name::聪慧, &Cat_Data::Get_Add_zhihui},       {Gene_Name::敏捷, &Cat_Data::Get_Add_lingqiao},
                          {Gene_Name::好战, &Cat_Data::Get_Add_Attack},       {Gene_Name::强健, &Cat_Data::Get_Add_Body},
                          {Gene_Name::贵血, &Cat_Data::Get_Add_Skill},        {Gene_Name::长寿, &Cat_Data::Get_Add_life},
                          {Gene_Name::神工锤, &Cat_Data::Get_Add_Creat},      {Gene_Name::工作狂热, &Cat_Data::Get_Add_All_Work_effective},
                          {Gene_Name::满足感, &Cat_Data::Get_Add_Power_Recover}, {Gene_Name::宽背, &Cat_Data::Get_Add_Take_Weight},
                          {Gene_Name::种猫, &Cat_Data::Get_Base_breed_weight}};
    const Cat_Data plain;
    for (const Case& c : cases) {
        Cat_Control& cat = cat_with({row(c.gene)});
        // The comparison is with a default Cat_Data, so it asks only that the gene raises the
        // stat, not by how much.
        EXPECT_GT((cat.Data.*c.value)(), (plain.*c.value)()) << enum_name(c.gene);
    }
}

TEST_F(CatGenes, EveryBadGeneHurtsNoStatDropsToZeroAndRemovalRestoresAll) {
    // The range relies on the enum's numbering: each value from 笨猫 to 68 counts as harmful and
    // needs a table row. A harmful gene numbered above 68 isn't covered until the bound moves.
    for (int v = static_cast<int>(Gene_Name::笨猫); v <= 68; ++v) {
        const Gene_Data bad = row(static_cast<Gene_Name>(v));
        Cat_Control& cat = cat_with({});
        const auto before = stats(cat.Data);
        cat.Add_new_Gene(bad);
        for (float value : {cat.Data.Get_Add_zhihui(), cat.Data.Get_Add_lingqiao(), cat.Data.Get_Add_Attack(),
                            cat.Data.Get_Add_Body(), cat.Data.Get_Add_Skill(), cat.Data.Get_Add_life(), cat.Data.Get_Add_speed()})
            EXPECT_GT(value, 0) << enum_name(bad.gene_name);
        cat.Remove_Bad_Gene(bad);
        const auto after = stats(cat.Data);
        for (size_t i = 0; i < before.size(); ++i) {
            // Undoing a float change needn't give back the exact bits, hence a small tolerance
            // instead of equality.
            EXPECT_NEAR(after[i].Base_add, before[i].Base_add, 1e-5) << enum_name(bad.gene_name) << " stat " << i;
            EXPECT_NEAR(after[i].Base_mult, before[i].Base_mult, 1e-5) << enum_name(bad.gene_name) << " stat " << i;
        }
        EXPECT_TRUE(cat.gene_Datas.empty());
    }
}

TEST_F(CatGenes, AllHarmfulGenesTogetherLeaveEveryStatAboveZero) {
    std::vector<Gene_Data> all;
    for (int v = static_cast<int>(Gene_Name::笨猫); v <= 68; ++v) all.push_back(row(static_cast<Gene_Name>(v)));
    // Taken together the penalties add up, so a stat that survives each gene alone could still
    // sink to zero here.
    Cat_Control& cat = cat_with(all);
    for (float value : {cat.Data.Get_Add_zhihui(), cat.Data.Get_Add_lingqiao(), cat.Data.Get_Add_Attack(), cat.Data.Get_Add_Body(),
                        cat.Data.Get_Add_Skill(), cat.Data.Get_Add_life(), cat.Data.Get_Add_speed(), cat.Max_power, cat.Take_Weight})
        EXPECT_GT(value, 0);
}

TEST_F(CatGenes, LockedGeneActsNeverAndRemovingItChangesNothing) {
    Gene_Data locked = row(Gene_Name::瘦猫);
    locked.is_Lock = true;
    Cat_Control& cat = cat_with({locked});
    EXPECT_FLOAT_EQ(cat.Data.Body_value_Base.Base_add, 0);
    // Removal has to look at the lock too. Subtracting a penalty that was never applied would lift
    // the stat above 0.
    cat.Remove_Bad_Gene(locked);
    EXPECT_FLOAT_EQ(cat.Data.Body_value_Base.Base_add, 0);
    EXPECT_TRUE(cat.gene_Datas.empty());
}

TEST_F(CatGenes, SterileCatBreedsNotUntilTheGeneGoes) {
    Cat_Control& cat = cat_with({row(Gene_Name::种猫), row(Gene_Name::绝育)});
    EXPECT_FLOAT_EQ(cat.Data.Breed_Weight.Base_mult, 0);
    EXPECT_FLOAT_EQ(cat.Data.Get_Base_breed_weight(), 0);
    // The gene sets the multiplier to 0, and no division can undo a multiplication by 0, so the 1
    // has to be restored another way.
    cat.Remove_Bad_Gene(row(Gene_Name::绝育));
    EXPECT_FLOAT_EQ(cat.Data.Breed_Weight.Base_mult, 1);
}

TEST_F(CatGenes, EqualRecordsActTwiceAndGoOneAtATime) {
    const Gene_Data skinny = row(Gene_Name::瘦猫);
    // Genes a cat is made with aren't checked for duplicates, so both records act. Removal takes
    // one record and one effect at a time, leaving a single Value_1.
    Cat_Control& cat = cat_with({skinny, skinny});
    EXPECT_FLOAT_EQ(cat.Data.Body_value_Base.Base_add, 2 * skinny.Value_1);
    cat.Remove_Bad_Gene(skinny);
    EXPECT_FLOAT_EQ(cat.Data.Body_value_Base.Base_add, skinny.Value_1);
    EXPECT_EQ(cat.gene_Datas.size(), 1u);
}

TEST_F(CatGenes, AddedGeneChangesStatsButNotTheCachedValues) {
    Cat_Control& cat = cat_with({});
    cat.Add_new_Gene(row(Gene_Name::强健));
    // The second add is rejected: the base holds 20, not 40.
    cat.Add_new_Gene(row(Gene_Name::强健));
    EXPECT_EQ(cat.gene_Datas.size(), 1u) << "an equal record is not added twice";
    EXPECT_FLOAT_EQ(cat.Data.Body_value_Base.Base_add, 20);
    EXPECT_FLOAT_EQ(cat.Max_power, 200);
    EXPECT_FLOAT_EQ(cat.Take_Weight, 42);
    cat.Add_Exp(600);  // a level-up refreshes them
    // The 120 includes the gene's 20, giving 264. Until this level-up the cached maximum stayed at
    // 200.
    EXPECT_FLOAT_EQ(cat.Max_power, 10 * (0.22f * 120));
}

// Removing a gene recomputes the maximum power and keeps the power the cat had,
// capped at the new maximum: a lesson is no rest.
TEST_F(CatGenes, RemovingAGeneKeepsThePowerAndRecomputesTheMaximum) {
    // Measured on a plain cat, so the test holds if the base values change.
    const float plain_max = cat_with({}).Max_power;
    const Gene_Data skinny = row(Gene_Name::瘦猫);
    Cat_Control& thin = cat_with({skinny});
    const float half = thin.power = plain_max / 2;
    thin.Remove_Bad_Gene(skinny);
    EXPECT_FLOAT_EQ(thin.Max_power, plain_max);
    EXPECT_FLOAT_EQ(thin.power, half) << "the power it had, not a refill";

    Cat_Control& over = cat_with({skinny});
    // Twice the plain maximum is out of range on purpose: 400 has to come down to 200 on removal.
    over.power = 2 * plain_max;
    over.Remove_Bad_Gene(skinny);
    EXPECT_FLOAT_EQ(over.power, plain_max) << "capped at the new maximum";
}

TEST_F(CatGenes, RandomRemovalTakesOnlyBadGenes) {
    Cat_Control& cat = cat_with({row(Gene_Name::强健), row(Gene_Name::瘦猫), row(Gene_Name::急躁)});
    cat.Remove_random_Gene();
    cat.Remove_random_Gene();
    // Only two of the three genes are bad, so this third call finds nothing to take and must leave
    // 强健 in place.
    cat.Remove_random_Gene();
    EXPECT_EQ(cat.gene_Datas, std::vector<Gene_Data>{row(Gene_Name::强健)});
}

TEST_F(CatGenes, NullGeneIsReported) {
    // A default-built record counts as no gene and is reported once.
    cat_with({Gene_Data{}});
    EXPECT_EQ(count_of(log, "基因为null"), 1);
}

TEST(Egg, NameSplitsAtTheUnderscore) {
    struct Case {
        const char* name;
        const char* front;
        const char* cat;
    };
    // Without an underscore the whole text is the cat's name and the front stays empty. With two,
    // the third piece is dropped: 小_花_球 gives 小 and 花.
    for (const Case& c : {Case{"小_花", "小", "花"}, Case{"花", "", "花"}, Case{"小_花_球", "小", "花"}, Case{"", "", ""}}) {
        Egg_Base egg;
        egg.Inite_Egg_Data({}, {}, c.name);
        EXPECT_EQ(egg.Front_name, c.front) << c.name;
        EXPECT_EQ(egg.Cat_name, c.cat) << c.name;
    }
}

TEST(Egg, IncubationTimeAddsTheGenesTimes) {
    Gene_Data a, b;
    a.Incubate_Time = 5;
    b.Incubate_Time = 7;
    Egg_Base egg;
    EXPECT_FLOAT_EQ(egg.Max_Incubate_Value, 15);
    egg.Inite_Egg_Data({a, b}, {}, "x");
    // The genes bring 5 + 7 = 12, which leaves 10 of the 22. The 15 a fresh egg holds is therefore
    // replaced, not added to.
    EXPECT_FLOAT_EQ(egg.Max_Incubate_Value, 22);
    int frames = 0;
    while (!egg.Complite_Incubate) {
        egg.Incubate_Action(0.5f);
        ++frames;
    }
    // 22 at 0.5 a call takes 44 calls, so the egg is done on reaching the value, not one call
    // later.
    EXPECT_EQ(frames, 44);
    Egg_Base other;
    EXPECT_NE(other.HashCode, egg.HashCode);
}

TEST(Egg, OptimisedEggGetsNoRandomBadGene) {
    Gene_Data optimise;
    optimise.gene_name = Gene_Name::基因优化;
    auto& genes = Gene_Manager::instatnce();
    genes.Inite_Gene_Manager(game_tables().genes);
    genes.draw = [](int min, int) { return min; };  // every roll passes
    Egg_Base plain, optimised;
    optimised.Inite_Egg_Data({optimise}, {}, "x");
    plain.Get_Random_Bad_Gene();
    optimised.Get_Random_Bad_Gene();
    // The manager is shared by the whole program, so the fixed draw would leak into later tests if
    // it stayed.
    genes.draw = [](int min, int max) { return platform::random().range(min, max); };
    EXPECT_EQ(plain.Gene_List.size(), 2u);
    // Its only gene is the one it was given, while the plain egg gained two from the same rolls.
    EXPECT_EQ(optimised.Gene_List.size(), 1u);
}

}  // namespace
