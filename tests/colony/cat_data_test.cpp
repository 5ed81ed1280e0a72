/*
 * Pins down the arithmetic of a cat's values. A game_value combines a base, an addition to the
 * base, a multiplier and a flat bonus, and Cat_Data derives its stats from such values and the
 * level. The tests work on plain objects without an engine, with expected numbers that can be
 * checked by hand.
 */
#include <gtest/gtest.h>

#include "colony/Cat_Data.h"

namespace {

TEST(GameValue, MultiplierShiftIsClampedButScalingIsNot) {
    game_value v;
    v.inite_value(10);
    // 1 - 5 would be -4 and is held at 0.1; adding 2000 is held at 999. Set_Mult skips these
    // limits, so it can reach 0 and wipe out the base.
    v.Change_mult(-5);
    EXPECT_FLOAT_EQ(v.Base_mult, 0.1f);
    v.Change_mult(2000);
    EXPECT_FLOAT_EQ(v.Base_mult, 999);
    v.inite_value(10);
    v.Set_Mult(0);
    EXPECT_FLOAT_EQ(v.Base_mult, 0);
    EXPECT_FLOAT_EQ(v.Get_Add_value(1), 0);
}

TEST(GameValue, FourPartsCombineAsTheFormulasSay) {
    game_value v;
    v.inite_value(10);
    v.Set_base_add(2);
    v.Change_mult(1);     // mult 2
    v.Set_add_value(3);
    v.Set_add_value(1);   // adds up
    EXPECT_FLOAT_EQ(v.Get_base_value(0.5f), 11);        // (2 + 2 x 10) x 0.5
    // The flat bonus, 3 + 1, is added after the level factor: 11 + 4 = 15.
    EXPECT_FLOAT_EQ(v.Get_Add_value(0.5f), 15);
    // The extra 5 x 2 = 10 joins the base before the multiplier, which gives 46.
    EXPECT_FLOAT_EQ(v.Get_Add_Value_2(5, 2), 4 + 2 + 2 * (10 + 10));
    v.Change_add_value(-1);  // replaces
    EXPECT_FLOAT_EQ(v.Value_add, -1);
}

TEST(CatData, DefaultsAtLevelZeroAndForty) {
    struct Row {
        const char* stat;
        float (Cat_Data::*get)() const;
        float at_0, at_40;
    };
    const Row rows[] = {
        {"zhihui", &Cat_Data::Get_Add_zhihui, 20, 100},
        {"lingqiao", &Cat_Data::Get_Add_lingqiao, 20, 100},
        {"Attack", &Cat_Data::Get_Add_Attack, 20, 100},
        {"Body", &Cat_Data::Get_Add_Body, 20, 100},
        {"Skill", &Cat_Data::Get_Add_Skill, 20, 100},
        {"life", &Cat_Data::Get_Add_life, 100, 100},
        {"Base_life", &Cat_Data::Get_Base_life, 4000, 4000},
        {"speed", &Cat_Data::Get_Add_speed, 1, 1},
        {"All_Work", &Cat_Data::Get_Add_All_Work_effective, 0, 0},
        {"Creat", &Cat_Data::Get_Add_Creat, 0.2f, 1},
        {"Reserch", &Cat_Data::Get_Add_Reserch, 0.2f, 1},
        {"Teach", &Cat_Data::Get_Add_Teach, 0.2f, 1},
        {"Consume", &Cat_Data::Get_Add_Consume_power, 1, 1},
        {"Recover", &Cat_Data::Get_Add_Power_Recover, 2, 2},
        {"Power", &Cat_Data::Get_Add_Power_Value, 200, 1000},
        {"Take_Weight", &Cat_Data::Get_Add_Take_Weight, 42, 202},
        {"breed", &Cat_Data::Get_Base_breed_weight, 1, 1},
    };
    // Both cats run through the same member function pointers. Abilities grow fivefold from level
    // 0 to 40, while life, speed and recovery stay level.
    Cat_Data young, old;
    old.Cur_lv = 40;
    for (const auto& row : rows) {
        EXPECT_NEAR((young.*row.get)(), row.at_0, 1e-4) << row.stat;
        EXPECT_NEAR((old.*row.get)(), row.at_40, 1e-3) << row.stat;
    }
}

TEST(CatData, EfficienciesIgnoreTheAbilitysFlatBonus) {
    Cat_Data d;
    d.lingqiao_value_Base.Set_add_value(500);
    d.zhihui_value_Base.Set_add_value(500);
    EXPECT_FLOAT_EQ(d.Get_Add_Creat(), 0.2f);
    EXPECT_FLOAT_EQ(d.Get_Add_Reserch(), 0.2f);
    // (100 + 100) x 0.2 = 40, twice the default ability of 20, so the efficiency doubles too.
    d.lingqiao_value_Base.Set_base_add(100);  // the base does count
    EXPECT_FLOAT_EQ(d.Get_Add_Creat(), 0.4f);
}

TEST(CatData, LevelPercentArgument) {
    Cat_Data d;
    d.Cur_lv = 10;
    // The factor runs from 0.2 at level 0 to 1 at level 40, so level 10 gives 0.2 + 0.8 x 10 / 40
    // = 0.4. An argument of 0 uses the cat's own level; 40 is used in its place.
    EXPECT_FLOAT_EQ(d.Get_Cur_level_percent(0), 0.4f);
    EXPECT_FLOAT_EQ(d.Get_Cur_level_percent(40), 1.0f);
}

TEST(CatData, ExperienceCurve) {
    Cat_Data d;
    EXPECT_FALSE(d.Update_Cur_exp(599));
    EXPECT_EQ(d.Cur_lv, 0);
    EXPECT_FLOAT_EQ(d.Cur_Exp, 599);
    EXPECT_TRUE(d.Update_Cur_exp(1));
    EXPECT_EQ(d.Cur_lv, 1);
    EXPECT_FLOAT_EQ(d.Cur_Exp, 0);

    Cat_Data e;
    // 1500 pays for two levels of 600 and leaves 300.
    EXPECT_TRUE(e.Update_Cur_exp(1500));
    EXPECT_EQ(e.Cur_lv, 2);
    EXPECT_FLOAT_EQ(e.Cur_Exp, 300);
    EXPECT_FLOAT_EQ(e.Cur_Max_Exp, 600);
}

TEST(CatData, TopLevelStopsExperience) {
    // In single precision 1e30 - 600 is still 1e30, so spending the grant level by level ends only
    // because the top level stops it.
    for (float grant : {600.0f, 5000.0f, 1e30f}) {
        Cat_Data d;
        d.Cur_lv = 39;
        int level_ups = 0;
        d.up_level_action = [&] { ++level_ups; };
        EXPECT_TRUE(d.Update_Cur_exp(grant)) << grant;
        EXPECT_EQ(d.Cur_lv, 40) << grant;
        EXPECT_TRUE(d.lv_Max);
        EXPECT_FLOAT_EQ(d.Cur_Max_Exp, 999);
        EXPECT_FLOAT_EQ(d.Cur_Exp, 999);
        EXPECT_FALSE(d.Update_Cur_exp(10000));
        EXPECT_FLOAT_EQ(d.Cur_Exp, 999);
        EXPECT_EQ(level_ups, 1);
    }
}

TEST(CatData, LifeRunsOutOnTheHundredthClip) {
    Cat_Data d;
    EXPECT_LT(d.Get_Add_life(), 100.0f) << "single precision leaves it just under 100";
    // Clips 1 to 99 must leave the cat alive.
    for (int clip = 1; clip < 100; ++clip) ASSERT_FALSE(d.Reduce_Cat_life()) << clip;
    EXPECT_TRUE(d.Reduce_Cat_life());
}

TEST(CatData, LifespanDoesNotDependOnLevel) {
    Cat_Data d;
    // Same count at level 25, as life doesn't grow with the level.
    d.Cur_lv = 25;
    for (int clip = 1; clip < 100; ++clip) ASSERT_FALSE(d.Reduce_Cat_life());
    EXPECT_TRUE(d.Reduce_Cat_life());
}

TEST(CatData, NameJoinsWithoutSeparatorAndCodesDiffer) {
    Cat_Data a, b;
    a.Cat_front_name = "小";
    a.Cat_name = "花";
    EXPECT_EQ(a.Get_Cat_Name(), "小花");
    // Two cats made by default must already have different codes.
    EXPECT_NE(a.Cat_code, b.Cat_code);
}

}  // namespace
