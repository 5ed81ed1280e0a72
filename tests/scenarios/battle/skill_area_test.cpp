// The area skills on the real field with today's rows: a level-0 cat (attack 20,
// skill 20, so cooldowns run at 1.2) against sturdy enemies that never strike.
#include <gtest/gtest.h>

#include "battle/Skill_Area.h"
#include "battle/Skill_Buffs.h"
#include "battle/Skill_Manager.h"
#include "scenarios/battle/Skill_Fixture.h"

namespace {

// Plays area skills, and the buffs they leave, through whole battles. Set_Up names the enemies and
// each cat's genes, fighters are placed before Begin so that distances are settled when the first
// skill fires, and Run_Until or run_game_seconds then moves time on. Damage is read as the gap
// between sturdy and current health, while slows, stuns and pulls are read from the fighter
// itself. Two tests hand a buff straight to a fighter instead of casting, which leaves the buff's
// own arithmetic as the one thing measured.
class Area_Skills : public Skill_Fixture {};

TEST_F(Area_Skills, FireBreathHitsEveryOpponentInItsBoxBurnsThemAndComesBackFiveSecondsLater) {
    Set_Up({Enemy_Type::人形, Enemy_Type::人形, Enemy_Type::人形}, {{Gene_Name::喷火}, {}});
    Character_Control& cat = Cat(0);
    Character_Control& ally = Cat(1);
    Hold_All();
    Place(cat, {0, -3, 0});
    // The ally stands nearer to the cat than either burnt enemy, so its full health later shows
    // that side, not distance, spared it.
    Place(ally, {0.8f, -3, 0});
    Place(Enemy(0), {1, -3, 0});
    Place(Enemy(1), {2.5f, -3.3f, 0});
    Place(Enemy(2), {6, -3, 0});  // beyond the box
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::喷火) == 1; }, 120));
    EXPECT_FLOAT_EQ(Enemy(0).Cur_Health, sturdy - 30);
    EXPECT_FLOAT_EQ(Enemy(1).Cur_Health, sturdy - 30);
    EXPECT_FLOAT_EQ(Enemy(2).Cur_Health, sturdy);
    EXPECT_FLOAT_EQ(ally.Cur_Health, sturdy);
    // Stops between the fourth tick of the burn and the second breath: ticks come at about 1, 2, 3
    // and 4 seconds, and the next breath at about 5.
    run_game_seconds(4.5);
    EXPECT_FLOAT_EQ(Enemy(0).Cur_Health, sturdy - 30 - 4 * 5);
    EXPECT_EQ(Acts(Gene_Name::喷火), 1);
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::喷火) == 2; }, 60));
    // The first burn has ticked five times; the second breath burns anew.
    EXPECT_FLOAT_EQ(Enemy(0).Cur_Health, sturdy - 30 - 5 * 5 - 30);
}

TEST_F(Area_Skills, ABurnOnHalfFireResistanceTicksFiveTimesForHalf) {
    Set_Up({Enemy_Type::人形}, {{}});
    Character_Control& target = Enemy(0);
    Hold(target);
    Hold(Cat(0));
    Begin();
    // Half of each tick is taken away, so a burn of 4 costs 2 a tick and five ticks cost 10.
    target.defend_table[static_cast<int>(Damage_Type::Fire)] = 0.5f;
    auto burn = std::make_unique<Buff_Dot>();
    burn->Inite_Buff(5, 4, &target);
    ASSERT_TRUE(target.Get_new_Buff(std::move(burn)));
    int ticks = 0;
    // Counting hits as well as health tells five ticks of 2 from one loss of 10.
    target.Hurt_Event.add([&ticks] { ++ticks; });
    // One second longer than the burn, so a sixth tick would be counted.
    run_game_seconds(6);
    EXPECT_EQ(ticks, 5);
    EXPECT_FLOAT_EQ(target.Cur_Health, sturdy - 10);
    EXPECT_TRUE(target.Cur_Buff_list.empty());
}

TEST_F(Area_Skills, AcidsDelayedHitIsNormalAndDrawnFrom100To299) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::吐酸}});
    Character_Control& cat = Cat(0);
    Character_Control& target = Enemy(0);
    Hold(cat);
    Hold(target);
    Place(cat, {0, -3, 0});
    Place(target, {2, -3, 0});
    // With this gene the impact costs nothing, so whatever is lost later comes from the delayed
    // hit alone.
    Skill_Manager::Instance()->Set_Skill(Gene_Name::超抗性, target);
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::吐酸) == 1; }, 120));
    EXPECT_FLOAT_EQ(target.Cur_Health, sturdy) << "immune to acid on impact";
    ASSERT_EQ(target.Cur_Buff_list.size(), 1u);
    // The delayed damage is random, so the drawn value is read from the waiting buff before it
    // lands and is used as the expected loss.
    const float delayed = target.Cur_Buff_list[0]->Buff_Value;
    run_game_seconds(3.1);
    EXPECT_FLOAT_EQ(target.Cur_Health, sturdy - delayed) << "the delayed hit passes the immunity";

    // The draw's endpoints, through the skill's own strike.
    auto& acid = Skill_Of<Skill_Acid>(cat);
    target.Cur_Buff_list.clear();
    bool low = false, high = false, outside = false;
    // Calling the strike directly skips the cooldown. There are 200 whole values from 100 to 299,
    // so 3000 draws miss a given end with a chance of about 3 in ten million.
    for (int i = 0; i < 3000; ++i) {
        acid.Skill_Action();
        const float v = target.Cur_Buff_list.back()->Buff_Value;
        low |= v == 100;
        high |= v == 299;
        // The cast drops a fraction, so a value such as 150.5 would differ from its own cast and
        // count as outside.
        outside |= v < 100 || v > 299 || v != static_cast<int>(v);
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
    EXPECT_FALSE(outside);
}

TEST_F(Area_Skills, FreezeHurtsAndSlowsAllWithinTwoUnlessImmune) {
    Set_Up({Enemy_Type::人形, Enemy_Type::人形, Enemy_Type::人形}, {{Gene_Name::冰冻}});
    Character_Control& cat = Cat(0);
    Hold_All();
    Place(cat, {0, -3, 0});
    Place(Enemy(0), {1.5f, -3, 0});
    Place(Enemy(1), {-1, -2.5f, 0});
    // The three enemies are about 1.5, 1.12 and 0.71 from the cat. The immune one is the nearest,
    // so range cannot explain why it is spared.
    Place(Enemy(2), {0.5f, -3.5f, 0});
    Skill_Manager::Instance()->Set_Skill(Gene_Name::超抗性, Enemy(2));
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::冰冻) == 1; }, 120));
    for (int i : {0, 1}) {
        EXPECT_FLOAT_EQ(Enemy(i).Cur_Health, sturdy - 20);
        EXPECT_FLOAT_EQ(Enemy(i).Data.speed_Base.Base_mult, 0.5f);
    }
    EXPECT_FLOAT_EQ(Enemy(2).Cur_Health, sturdy);
    EXPECT_FLOAT_EQ(Enemy(2).Data.speed_Base.Base_mult, 1) << "immunity to ice refuses the slow";
    run_game_seconds(5.05);
    EXPECT_FLOAT_EQ(Enemy(0).Data.speed_Base.Base_mult, 1);
}

TEST_F(Area_Skills, StackedSlowsStopAtTheFloorAndGiveBackMore) {
    Set_Up({Enemy_Type::人形}, {{}});
    Character_Control& target = Enemy(0);
    Hold(target);
    Hold(Cat(0));
    Begin();
    for (int i = 0; i < 2; ++i) {
        auto slow = std::make_unique<Buff_Ice>();
        slow->Inite_Buff(5, 0.5f, &target);
        ASSERT_TRUE(target.Get_new_Buff(std::move(slow)));
        // The first slow takes 1 down to 0.5. The second would reach 0 and is held at 0.1.
        EXPECT_FLOAT_EQ(target.Data.speed_Base.Base_mult, i == 0 ? 0.5f : 0.1f);
    }
    run_game_seconds(5.1);
    // Each slow gives back its full 0.5 when it ends, although the second took only 0.4: 0.1 + 0.5
    // + 0.5 = 1.1.
    EXPECT_FLOAT_EQ(target.Data.speed_Base.Base_mult, 1.1f);
}

TEST_F(Area_Skills, WarCryStunsEveryoneWithinTwoForTwoSeconds) {
    Set_Up({Enemy_Type::人形, Enemy_Type::人形}, {{Gene_Name::战吼}});
    Character_Control& cat = Cat(0);
    Hold_All();
    Place(cat, {0, -3, 0});
    Place(Enemy(0), {1.5f, -3, 0});
    Place(Enemy(1), {4, -3, 0});
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::战吼) == 1; }, 120));
    EXPECT_TRUE(Enemy(0).is_Dizzy);
    EXPECT_FALSE(Enemy(1).is_Dizzy);
    // The two waits add up to 1.9 and then 2.1 seconds, one reading on each side of the stun's
    // end.
    run_game_seconds(1.9);
    EXPECT_TRUE(Enemy(0).is_Dizzy);
    run_game_seconds(0.2);
    EXPECT_FALSE(Enemy(0).is_Dizzy);
}

TEST_F(Area_Skills, GravityPullsBothSidesTowardsTheOpponentsAverage) {
    // 菜汪 draws no battle gene: a ranged one would plant its owner where no well pulls.
    Set_Up({Enemy_Type::菜汪, Enemy_Type::菜汪}, {{Gene_Name::重力}, {}});
    Character_Control& cat = Cat(0);
    Character_Control& ally = Cat(1);
    Hold_All();
    Place(cat, {-6, -3, 0});
    Place(Enemy(0), {0, -1.5f, 0});
    Place(Enemy(1), {0, -4.5f, 0});  // average (0, -3)
    Place(ally, {-2, -3, 0});
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::重力) == 1; }, 120));
    EXPECT_EQ(Log_Count("Skill_Trigger_1"), Log_Count("Skill_Trigger"));
    EXPECT_EQ(Log_Count("Skill_Action"), 1);
    run_game_seconds(1);
    // Each limit lies 0.1 from the starting place, towards (0, -3): the upper enemy must sink, the
    // lower one rise and the ally move right.
    EXPECT_LT(Field_Point(Enemy(0)).y, -1.6f);
    EXPECT_GT(Field_Point(Enemy(1)).y, -4.4f);
    EXPECT_GT(Field_Point(ally).x, -1.9f);
}

}  // namespace
