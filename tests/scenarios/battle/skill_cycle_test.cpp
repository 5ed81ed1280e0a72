// The skill cycle, the moving skills, healing and the passive genes on the real
// field with today's rows and level-0 test cats.
#include <gtest/gtest.h>

#include "battle/Skill_Area.h"
#include "battle/Skill_Health.h"
#include "battle/Skill_Manager.h"
#include "battle/Skill_Move.h"
#include "scenarios/battle/Skill_Fixture.h"

namespace {

// Checks when skills may start, wait or be cancelled, then what the moving, healing and passive
// genes do to their owner and those around it. Tests reach into a cat's skill through Skill_Of to
// read On_skill or to zero Cur_skill_CD, which brings on the next trigger without waiting out the
// cooldown. Acts counts completed actions, so a test can tell a skill that has begun from one that
// has taken effect. Times are given in game seconds, but the limits of Run_Until are in frames, 60
// to a second.
class Skill_Cycle : public Skill_Fixture {};

TEST_F(Skill_Cycle, SkillFortyMakesASevenSecondCooldownPassInFive) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::吐酸}});
    // Adds 20 to the cat's own 20. Skill 40 gives a load speed of 1 + 40 / 100 = 1.4, and 7 / 1.4
    // = 5 seconds.
    Cat(0).Data.Skill_Value_Base.Set_add_value(20);
    Hold_All();
    Place(Cat(0), {0, -3, 0});
    Place(Enemy(0), {2, -3, 0});
    Begin();
    EXPECT_FLOAT_EQ(Skill_Of<Skill_Acid>(Cat(0)).Skill_Load_Speed, 1.4f);
    auto& acid = Skill_Of<Skill_Acid>(Cat(0));
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::吐酸) == 1; }, 120));
    // The cooldown runs from the strike to the next trigger.
    int frames = 0;
    // The comma counts a frame at each check and then returns On_skill, so frames holds the wait
    // until the next trigger, about 300. The tolerance below allows three frames either way.
    ASSERT_TRUE(Run_Until([&] { return ++frames, acid.On_skill; }, 400));
    EXPECT_NEAR(frames / 60.0, 5.0, 0.05);
}

TEST_F(Skill_Cycle, ACooldownEndingDuringABlowWaitsForTheBlow) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::战吼}});
    Hold_All();
    Character_Control& cat = Cat(0);
    cat.Attack_CD = 1;
    Place(cat, {0, -3, 0});
    Place(Enemy(0), {1, -3, 0});
    Begin();
    ASSERT_TRUE(Run_Until([&] { return cat.on_attack; }, 200));
    // The cooldown is ended by hand while the blow is under way, so the skill is ready before the
    // blow has landed.
    Skill_Of<Skill_Lager>(cat).Cur_skill_CD = 0;
    int blows = 0;
    // Subscribed in mid-blow, so the count covers just what lands between now and the start of the
    // skill: 0 would mean the blow was cut off, 2 that the skill waited too long.
    cat.anim_trigger.Attack_Event.add([&] { ++blows; });
    ASSERT_TRUE(Run_Until([&] { return cat.Cur_State == Character_State::Skill; }, 120));
    EXPECT_EQ(blows, 1);
}

TEST_F(Skill_Cycle, AStunnedFighterStartsNoSkillAndAStunCancelsEveryRunningOne) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::冰冻, Gene_Name::战吼}});
    Hold_All();
    Character_Control& cat = Cat(0);
    Place(cat, {0, -3, 0});
    Place(Enemy(0), {1.5f, -3, 0});
    // The stun is in place before the battle begins, so neither skill gets a first chance ahead of
    // it.
    cat.Dizzy_Trigger(1);
    Begin();
    auto& ice = Skill_Of<Skill_Ice>(cat);
    auto& cry = Skill_Of<Skill_Lager>(cat);
    run_game_seconds(0.5);
    EXPECT_EQ(Acts(Gene_Name::冰冻) + Acts(Gene_Name::战吼), 0) << "no skill while stunned";
    // Brings the total to 1.1 seconds, just past the one-second stun.
    run_game_seconds(0.6);
    ASSERT_FALSE(cat.is_Dizzy);
    // Two skills running at once cannot happen through the cycle; force it, then stun.
    cat.Cancel_Skills();
    ice.On_skill = cry.On_skill = true;
    cat.Change_State(Character_State::Skill);
    cat.Dizzy_Trigger(0.5f);
    EXPECT_FALSE(ice.On_skill);
    EXPECT_FALSE(cry.On_skill);
    // With both cooldowns at zero, three seconds leave room for the two skills to run one after
    // the other, which shows the cancel did not block them for good.
    ice.Cur_skill_CD = cry.Cur_skill_CD = 0;
    run_game_seconds(3);
    EXPECT_GE(Acts(Gene_Name::冰冻), 1);
    EXPECT_GE(Acts(Gene_Name::战吼), 1);
}

TEST_F(Skill_Cycle, AHealerThatBreathesFireBreathesOnlyOnItsOwnCooldown) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::生物恢复, Gene_Name::喷火}, {}});
    Hold_All();
    Character_Control& healer = Cat(0);
    Character_Control& hurt = Cat(1);
    Place(healer, {0, -3, 0});
    Place(hurt, {-1, -3, 0});
    Place(Enemy(0), {1.5f, -3, 0});
    // The healer is at full health, so its heals have the other cat as their one patient.
    healer.Max_Health = healer.Cur_Health = 200;
    hurt.Max_Health = 200;
    hurt.Cur_Health = 10;
    Begin();
    // Gives the healer an enemy as its target at the start, so the breath has someone to aim at
    // while heals go to the ally.
    healer.Target = Enemy(0).handle_as<Character_Control>();
    // Breaths at about 0, 5 and 10 seconds make three. Heals come about every 3.3 seconds, so a
    // breath tied to them would pass that limit.
    run_game_seconds(12);
    // Heals every 4 / 1.2 s; breathes every 6 / 1.2 s.
    EXPECT_GE(Acts(Gene_Name::生物恢复), 2);
    EXPECT_LE(Acts(Gene_Name::喷火), 3) << "not again at every heal";
}

TEST_F(Skill_Cycle, HealingGoesToTheMostWoundedAllyAndNeverAboveItsMaximum) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::生物恢复}, {}, {}});
    Hold_All();
    Place(Enemy(0), {8, -3, 0});
    Character_Control& a = Cat(1);
    Character_Control& b = Cat(2);
    a.Max_Health = b.Max_Health = 200;
    // One ally lacks 50 and the other 10, so the first heal must go to the former.
    a.Cur_Health = 150;
    b.Cur_Health = 190;
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::生物恢复) == 1; }, 600));
    EXPECT_FLOAT_EQ(a.Cur_Health, 166) << "0.8 x attack 20";
    EXPECT_FLOAT_EQ(b.Cur_Health, 190);
    // Filling this ally up leaves the other as the most wounded. A heal of 16 would take it from
    // 190 to 206, but it stops at 200.
    a.Cur_Health = 200;
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::生物恢复) == 2; }, 600));
    EXPECT_FLOAT_EQ(b.Cur_Health, 200);
    // Nobody left to heal: the healer stands idle, not walking to a healed ally.
    run_game_seconds(1);
    EXPECT_EQ(Cat(0).Cur_State, Character_State::Idle);
    EXPECT_EQ(Cat(0).Target.get(), nullptr);
}

TEST_F(Skill_Cycle, TheDashReachesTheFarthestOpponentAtAnyGameSpeedAndHurtsNobody) {
    // Each pass is a full battle at its own game speed, so a dash that depended on frame length
    // would miss its stopping point in one of them.
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        Set_Up({Enemy_Type::人形, Enemy_Type::人形}, {{Gene_Name::火箭冲刺}});
        Hold_All();
        Place(Cat(0), {-8, -3, 0});
        // The nearer enemy lies on the path of the dash. It must be neither chosen as the goal nor
        // hurt in passing.
        Place(Enemy(0), {-4, -3, 0});
        Place(Enemy(1), {7, -3, 0});
        game->change_Game_speed(speed);
        Begin();
        ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::火箭冲刺) == 1; }, 60));
        ASSERT_TRUE(Run_Until([&] { return !Skill_Of<Skill_Run_Fire>(Cat(0)).On_skill; }, 200));
        // The dash ends one attack range short of the enemy at 7, not on top of it.
        EXPECT_NEAR(Field_Point(Cat(0)).x, 7 - Cat(0).Attack_Range, 0.4);
        EXPECT_FLOAT_EQ(Enemy(1).Cur_Health, sturdy);
        EXPECT_FLOAT_EQ(Enemy(0).Cur_Health, sturdy);
        // Normal speed comes back and the battle is left before the next pass, which needs the
        // colony phase to set up a new one.
        game->change_Game_speed(1);
        director->Exit_Battale(false);
        ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::colony; }, 600));
    }
}

TEST_F(Skill_Cycle, TheGroundSplitterLandsWhereItsTargetStoodUntouchableOnlyInTheAir) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::裂地}});
    Hold_All();
    Character_Control& cat = Cat(0);
    Place(cat, {-4, -3, 0});
    Place(Enemy(0), {2, -2, 0});
    Begin();
    auto& jump = Skill_Of<Skill_Jump_Attack>(cat);
    // The jump has already started when Begin returns, so the short waits below are measured from
    // its first moment.
    ASSERT_TRUE(jump.On_skill);
    run_game_seconds(0.2);
    EXPECT_FALSE(cat.Unattack);
    // Now 0.4 seconds in. The lift falls between this reading and the one at 0.2, so the cat can
    // still be hit during the run-up.
    run_game_seconds(0.2);
    EXPECT_TRUE(cat.Unattack);
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::裂地) == 1; }, 120));
    EXPECT_FALSE(cat.Unattack);
    EXPECT_NEAR(Field_Point(cat).x, 2, 0.05);
    EXPECT_NEAR(Field_Point(cat).y, -2, 0.05);
    EXPECT_FLOAT_EQ(Enemy(0).Cur_Health, sturdy);

    // A stun before the lift: the delayed step must not make it untouchable later.
    jump.Cur_skill_CD = 0;
    ASSERT_TRUE(Run_Until([&] { return jump.On_skill; }, 30));
    // The stun comes as soon as the second jump starts, before the cat has left the ground.
    cat.Dizzy_Trigger(0.1f);
    // Waits past the moment at which the lift would have come, so a step left behind by the
    // cancelled jump would show itself.
    run_game_seconds(0.5);
    EXPECT_FALSE(cat.Unattack);
}

TEST_F(Skill_Cycle, TheGroundSplitterWithNobodyToJumpAtLeavesItsOwnerAsItWas) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::裂地}});
    Hold_All();
    Enemy(0).Unattack = false;
    Kill(Enemy(0));
    ASSERT_FALSE(Cat(0).is_Inite);
    // Starts this one cat directly instead of calling Begin. Its only opponent is already dead, so
    // the jump finds no target and the cat must not be left in the skill state.
    Cat(0).Start_battale();
    run_game_seconds(0.1);
    EXPECT_NE(Cat(0).Cur_State, Character_State::Skill);
}

TEST_F(Skill_Cycle, PassiveGenes) {
    Set_Up({Enemy_Type::人形, Enemy_Type::人形}, {{Gene_Name::神经反射}, {Gene_Name::超维度}});
    EXPECT_FLOAT_EQ(Cat(0).Miss_Percent, 10) << "0.5 x dexterity 20 at level 0";
    EXPECT_TRUE(Cat(1).Unattack);
    Character_Control& e = Enemy(0);
    e.Data.lingqiao_value_Base.Set_add_value(60);
    Skill_Manager::Instance()->Set_Skill(Gene_Name::神经反射, e);
    EXPECT_FLOAT_EQ(e.Miss_Percent, 30) << "dexterity 80 gives 40, held to 30";
    float hurt = 0;
    // The call returns true even though nothing is lost; the damage really taken comes back
    // through hurt, which stays 0.
    EXPECT_TRUE(Cat(1).On_Hurt(50, hurt, Damage_Type::Normal));
    EXPECT_FLOAT_EQ(hurt, 0);
}

TEST_F(Skill_Cycle, BoneSpikesHitEachOpponentWithinOneOncePerSecond) {
    Set_Up({Enemy_Type::人形, Enemy_Type::人形, Enemy_Type::人形}, {{Gene_Name::骨刺}});
    Hold_All();
    Place(Cat(0), {0, -3, 0});
    Place(Enemy(0), {0.7f, -3, 0});
    // About 0.63 away, and 0.7 for the first enemy, so both are within one. The third, at 3, is
    // not.
    Place(Enemy(1), {-0.6f, -3.2f, 0});
    Place(Enemy(2), {3, -3, 0});
    Begin();
    // Stops just short of the third full second. The loss of 45 is three rounds of 15, the first
    // of them soon after the start.
    run_game_seconds(2.95);
    EXPECT_FLOAT_EQ(Enemy(0).Cur_Health, sturdy - 45);
    EXPECT_FLOAT_EQ(Enemy(1).Cur_Health, sturdy - 45);
    EXPECT_FLOAT_EQ(Enemy(2).Cur_Health, sturdy);
}

TEST_F(Skill_Cycle, StrongClottingHealsFourASecondFromFiveSecondsAfterTheLastHit) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::强力凝血}});
    Hold_All();
    Character_Control& cat = Cat(0);
    cat.Max_Health = cat.Cur_Health = 200;
    Begin();
    float hurt = 0;
    cat.On_Hurt(100, hurt, Damage_Type::Normal);
    run_game_seconds(4.9);
    EXPECT_FLOAT_EQ(cat.Cur_Health, 100);
    // Six seconds after the hit, healing has run for one: 100 + 4.
    run_game_seconds(1.1);
    EXPECT_NEAR(cat.Cur_Health, 104, 0.5);
    // The missing 96 takes 24 seconds at 4 a second, so the rest of this wait shows that healing
    // stops at the maximum.
    run_game_seconds(30);
    EXPECT_FLOAT_EQ(cat.Cur_Health, 200);
}

TEST_F(Skill_Cycle, LifeStealHealsOnTheKillingBlowOnly) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::吸血}});
    Hold_All();
    Character_Control& cat = Cat(0);
    cat.Attack_CD = 0.5f;
    cat.Max_Health = 200;
    cat.Cur_Health = 100;
    // An attack of 20 leaves 10 of these 30, so the second blow kills and takes 10. The heal is a
    // share of that 10, not of the full 20.
    Enemy(0).Cur_Health = 30;
    Place(cat, {0, -3, 0});
    Place(Enemy(0), {1, -3, 0});
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Enemy(0).Cur_Health < 30; }, 200));
    EXPECT_FLOAT_EQ(cat.Cur_Health, 100) << "no heal on a blow that does not kill";
    ASSERT_TRUE(Run_Until([&] { return Enemy(0).is_dead; }, 200));
    EXPECT_FLOAT_EQ(cat.Cur_Health, 102) << "20 % of the 10 the killing blow took";
}

TEST_F(Skill_Cycle, InspireGivesItsOwnerAndNearAlliesAttackForItsCooldown) {
    Set_Up({Enemy_Type::人形}, {{Gene_Name::鼓舞}, {}, {}});
    Hold_All();
    Place(Cat(0), {0, -3, 0});
    Place(Cat(1), {2, -3, 0});
    Place(Cat(2), {-5, -3, 0});
    Place(Enemy(0), {8, -3, 0});
    // Read before the battle starts, so it holds no inspiration yet. It serves for all three cats,
    // which start with equal attack.
    const float base = Cat(1).Data.Get_Add_Attack();
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::鼓舞) >= 1; }, 60 * 10));
    // Its owner is of its own side, within any reach of itself.
    EXPECT_FLOAT_EQ(Cat(0).Data.Get_Add_Attack(), base + 10);
    EXPECT_FLOAT_EQ(Cat(1).Data.Get_Add_Attack(), base + 10);
    EXPECT_FLOAT_EQ(Cat(2).Data.Get_Add_Attack(), base);
    // Two applications, for the owner and the cat at distance 2; the one at distance 5 got none.
    EXPECT_EQ(director->History.back().buffs_applied["Promote_Attack_buff"], 2);
}

}  // namespace
