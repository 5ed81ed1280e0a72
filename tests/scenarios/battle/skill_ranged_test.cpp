// The ranged genes on the real field with today's rows: a level-0 cat (attack 20,
// skill 20) against enemies of a kind that draws no battle gene, so only the gene
// under test shoots.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "battle/Drop_Item.h"
#include "battle/Lightning_Item.h"
#include "battle/Skill_Heart_Call.h"
#include "battle/Skill_Manager.h"
#include "battle/Skill_Ranged.h"
#include "battle/Skill_Star_King.h"
#include "battle/Slow_Item.h"
#include "battle/Star_Item.h"
#include "core/Input_Manager.h"
#include "platform/physics_body.h"
#include "scenarios/battle/Skill_Fixture.h"

namespace {

using platform::Vec3;
// Follows shots from launch to landing or expiry, then checks the pin that holds a fighter in
// place. Shooter_Against sets up the usual duel of one cat against a row of enemies, while other
// tests make an enemy the shooter or spawn a projectile directly to control its path. Two records
// are compared throughout: the battle report's launched, landed and expired counts for each
// projectile kind, and the health a fighter has lost from sturdy. The report outlives the field,
// so it can still be read once the projectiles are gone. The last test calls the random draws many
// times over to see both ends of each range.
constexpr Enemy_Type plain = Enemy_Type::菜汪;

class Ranged_Skills : public Skill_Fixture {
protected:
    // A shooter stays where it is placed and outlasts the test, but shoots at its own pace.
    static void Keep_Still(Character_Control& c) {
        c.speed_mult = 0;
        // Lost subtracts from sturdy, so starting at exactly that health makes it read 0 until the
        // first hit.
        c.Max_Health = c.Cur_Health = sturdy;
    }
    // One cat with the gene at x = 0 against held enemies at the given x.
    void Shooter_Against(Gene_Name gene, std::initializer_list<float> enemy_x) {
        // One enemy is created for each x given, in the same order, so Enemy(0) stands at the
        // first x.
        Set_Up(std::vector<Enemy_Type>(enemy_x.size(), plain), {{gene}});
        Keep_Still(Cat(0));
        Place(Cat(0), {0, -3, 0});
        size_t i = 0;
        for (float x : enemy_x) {
            // The index moves on inside the Place call below, so both calls address the same
            // enemy. Swapping them would hold the wrong one.
            Hold(Enemy(i));
            Place(Enemy(i++), {x, -3, 0});
        }
        Begin();
    }
    // Reads the newest battle in the history, so after a new Set_Up and Begin the counts belong to
    // the new battle.
    const Projectile_Count& Count(Projectile_Kind kind) const {
        return director->History.back().projectiles[static_cast<size_t>(kind)];
    }
    // As if it had drawn the gene: it acts, and the report names it.
    static void Give_Gene(Character_Control& c, Gene_Name gene) {
        // The table's answer is used without a check, so the gene must have a row there. Set_Skill
        // makes the gene act; this entry lets Acts find it by name.
        c.had_gene.push_back(*game_tables().genes.Find(gene));
        Skill_Manager::Instance()->Set_Skill(gene, c);
    }
    float Lost(const Character_Control& c) const { return sturdy - c.Cur_Health; }
    double Now() const { return engine->scene().time().time; }
};

TEST_F(Ranged_Skills, MeteorKingCallsThreeToEightStarsOfThirtyAllOnTheOneEnemy) {
    Shooter_Against(Gene_Name::流星之王, {3});
    ASSERT_TRUE(Run_Until([&] { return Acts(Gene_Name::流星之王) == 1; }, 120));
    // The whole volley has been launched by the time the act is counted, so this number is final
    // and can serve as the landing goal below.
    const int stars = Count(Projectile_Kind::Star_Item).launched;
    EXPECT_GE(stars, 3);
    EXPECT_LE(stars, 8);
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Star_Item).landed == stars; }, 60 * 5));
    // Damage follows the number drawn, from 90 for three stars to 240 for eight. A star that
    // missed or struck twice would break the match.
    EXPECT_FLOAT_EQ(Lost(Enemy(0)), 30.0f * static_cast<float>(stars));
}

TEST_F(Ranged_Skills, TheQilinArmsLobLandsOneSecondLaterOnItsTargetWhereverItCameDown) {
    // An enemy throws at a cat that is picked up in mid-flight.
    Set_Up({plain}, {{}});
    Character_Control& thrower = Enemy(0);
    Cat_Character_Control& cat = Cat(0);
    Skill_Manager::Instance()->Set_Skill(Gene_Name::麒麟臂, thrower);
    // Kept from walking but not held, because this fighter must still make its attack.
    Keep_Still(thrower);
    Hold(cat);
    Place(thrower, {4, -3, 0});
    Place(cat, {0, -3, 0});
    Begin();
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Drop_Item).launched == 1; }, 180));
    // The gene changes how its owner attacks: it now shoots, and looks for opponents up to 5 away,
    // which takes in the cat at 4.
    EXPECT_EQ(thrower.attack_anim, "Shoot");
    EXPECT_FLOAT_EQ(thrower.Check_Enemy_Range, 5);
    const double shot = Now();
    Drop_Item* lob = engine->scene().find<Drop_Item>();
    ASSERT_NE(lob, nullptr);
    run_game_seconds(0.5);
    cat.Drag_Trigger();
    // Drag_Trigger and this flag together keep the cat in the player's hand while the lob is still
    // in the air.
    Input_Manager::Instance()->On_Drag = true;
    // Copied now because the lob may be gone after landing. It is compared with the cat's place
    // afterwards, to show the hit followed the cat and not the ground.
    const Vec3 came_down = lob->end;
    ASSERT_TRUE(Run_Until([&] { return Lost(cat) > 0; }, 60));
    EXPECT_NEAR(Now() - shot, 1.0, 2.0 / 60);
    EXPECT_FLOAT_EQ(Lost(cat), 24);
    EXPECT_GT(platform::flat_distance(cat.object().position(), came_down), 1) << "the cat was carried off";
    EXPECT_EQ(Count(Projectile_Kind::Drop_Item).landed, 1);
    // The input manager is one shared object, so the flag is put back for whatever runs next.
    Input_Manager::Instance()->On_Drag = false;
}

TEST_F(Ranged_Skills, TheMagesLobHitsItsTargetOnceInFullThenOneToFourTimesForFortyPercent) {
    Shooter_Against(Gene_Name::法师麒麟臂, {4, 6});
    int hits = 0;
    Enemy(0).Hurt_Event.add([&hits] { ++hits; });
    // Landing is counted once for the lob, however many hits it deals.
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Drop_Item).landed == 1; }, 240));
    ASSERT_GE(hits, 2);
    ASSERT_LE(hits, 5);
    // The first hit takes 24 and each further one 40 % of it, 9.6. Three hits, for example, cost
    // 24 + 19.2 = 43.2.
    EXPECT_NEAR(Lost(Enemy(0)), 24 + 9.6f * static_cast<float>(hits - 1), 0.01f);
    EXPECT_FLOAT_EQ(Lost(Enemy(1)), 0);
    EXPECT_EQ(Acts(Gene_Name::法师麒麟臂), 1);
}

TEST_F(Ranged_Skills, LightningStrikesTheFirstCombatantNearTheAimATenthOfASecondAfterTheShot) {
    Shooter_Against(Gene_Name::雷电, {4, 8});
    Character_Control& aimed = Enemy(0);
    Character_Control& bystander = Enemy(1);
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Lightning_Item).launched == 1; }, 300));
    // The aimed enemy steps aside and another takes its place.
    Place(aimed, {4, -1, 0});
    Place(bystander, {4.2f, -3, 0});
    // One frame after the shot is too early for the strike; the next tenth of a second brings it.
    Step();
    EXPECT_FLOAT_EQ(Lost(bystander), 0);
    run_game_seconds(0.1);
    EXPECT_FLOAT_EQ(Lost(bystander), 36);
    EXPECT_FLOAT_EQ(Lost(aimed), 0);
    EXPECT_FLOAT_EQ(Damage(Damage_Type::lightning), 36);
}

TEST_F(Ranged_Skills, TheWaveHitsAnOpponentInsideItThreeTimesIn1Point2SecondsAndGoesAfterFive) {
    Shooter_Against(Gene_Name::波动气功, {4});
    Character_Control& rider = Enemy(0);
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Slow_Item).launched == 1; }, 300));
    Slow_Item* wave = engine->scene().find<Slow_Item>();
    ASSERT_NE(wave, nullptr);
    // The handle turns false when the wave is destroyed. The raw pointer would give no sign of
    // that and must not be used after it.
    const auto alive = wave->handle_as<Slow_Item>();
    const double fired = Now();
    int hits = 0;
    rider.Hurt_Event.add([&hits] { ++hits; });
    // The enemy rides along inside the wave.
    for (int frame = 0; frame < 72; ++frame) {
        // Putting the enemy back on the wave before each step keeps it inside for the full 72
        // frames, or 1.2 seconds. Left where it was, the wave would pass it by.
        rider.object().set_position(wave->object().position());
        Step();
    }
    // Three hits of 20 make the 60 lost: the wave strikes again at intervals while someone stays
    // inside it, not once per frame.
    EXPECT_EQ(hits, 3);
    EXPECT_FLOAT_EQ(Lost(rider), 60);
    ASSERT_TRUE(Run_Until([&] { return !alive; }, 60 * 6));
    EXPECT_NEAR(Now() - fired, 5.0, 2.0 / 60);
}

TEST_F(Ranged_Skills, AMeteorCallsStarRetargetsWhenItsTargetFallsAndVanishesHarmlessWithNoneLeft) {
    Shooter_Against(Gene_Name::流星呼唤, {4, 7});
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Star_Item).launched == 1; }, 300));
    Star_Item* star = engine->scene().find<Star_Item>();
    ASSERT_NE(star, nullptr);
    Character_Control* first = star->Target.get();
    ASSERT_NE(first, nullptr);
    // The star may have picked either enemy, so the survivor is worked out from its choice and not
    // assumed.
    Character_Control* other = first == &Enemy(0) ? &Enemy(1) : &Enemy(0);
    Kill(*first);
    // A single frame is enough for the star to notice the death and turn to the one left.
    Step();
    EXPECT_EQ(star->Target.get(), other);
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Star_Item).landed == 1; }, 60 * 5));
    EXPECT_FLOAT_EQ(Lost(*other), 32);

    // The next star loses its only target with nobody left to take its place.
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Star_Item).launched == 2; }, 60 * 8));
    other->Cur_Health = sturdy;
    Kill(*other);
    // Noted after the kill, so only a later hit by the star could change it.
    const float taken = Damage(Damage_Type::Shoot);
    // A star that vanishes counts as expired, not landed, which is how the report tells the two
    // endings apart.
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Star_Item).expired == 1; }, 60 * 6));
    EXPECT_EQ(Count(Projectile_Kind::Star_Item).landed, 1);
    EXPECT_FLOAT_EQ(Damage(Damage_Type::Shoot), taken);
}

TEST_F(Ranged_Skills, MindPiercingPinsTheStrongestForTwoAndAHalfSecondsAndDrainsAboutThirty) {
    Shooter_Against(Gene_Name::心灵穿透, {3});
    Character_Control& victim = Enemy(0);
    ASSERT_TRUE(Run_Until([&] { return victim.is_lock; }, 180));
    const double pinned = Now();
    // The pin may already have run for up to one frame when the loop sees it, hence the tolerance.
    EXPECT_NEAR(victim.Lock_Time, 2.5f, 1.0f / 60);
    EXPECT_TRUE(victim.lock_vxf);
    // A pinned fighter's body is made static, so neither walking nor a push can shift it.
    EXPECT_EQ(victim.rb->kind(), platform::Body_Kind::static_body);
    ASSERT_TRUE(Run_Until([&] { return !victim.is_lock; }, 200));
    EXPECT_NEAR(Now() - pinned, 2.5, 2.0 / 60);
    // The drain is spread over the whole pin, so its total can differ a little from 30.
    EXPECT_NEAR(Lost(victim), 30, 0.5f);
    // The effect outlives the pin by up to one frame and is looked for after a step.
    Step();
    EXPECT_FALSE(victim.lock_vxf) << "the pin's effect goes with the pin";
    EXPECT_FALSE(Cat(0).on_attack);
}

TEST_F(Ranged_Skills, TheLastRangedSkillCreatedShoots) {
    // The order of the genes matters: the later one takes over the shot, so swapping them would
    // turn the counts below round.
    Set_Up({plain}, {{Gene_Name::雷电, Gene_Name::麒麟臂}});
    Keep_Still(Cat(0));
    Hold(Enemy(0));
    Place(Cat(0), {0, -3, 0});
    Place(Enemy(0), {4, -3, 0});
    Begin();
    run_game_seconds(6);
    EXPECT_GT(Count(Projectile_Kind::Drop_Item).launched, 1);
    EXPECT_EQ(Count(Projectile_Kind::Lightning_Item).launched, 0);
}

// 精防 softens every Shoot hit to 70 %, whatever threw it.
TEST_F(Ranged_Skills, PreciseDefenceTakesThirtyPercentOffEveryShootHit) {
    struct Case {
        Gene_Name gene;
        Projectile_Kind kind;
        float full;
    };
    for (const Case& c : {Case{Gene_Name::麒麟臂, Projectile_Kind::Drop_Item, 24},
                          Case{Gene_Name::波动气功, Projectile_Kind::Slow_Item, 20},
                          Case{Gene_Name::流星呼唤, Projectile_Kind::Star_Item, 32}}) {
        SCOPED_TRACE(enum_name(c.gene));
        // The test framework prepares the fixture once per test, so each case tears it down and
        // builds it again by hand. Starting with TearDown keeps the calls paired, and the
        // framework closes the last one.
        TearDown();
        SetUp();
        Set_Up({plain}, {{c.gene}});
        Keep_Still(Cat(0));
        Hold(Enemy(0));
        Place(Cat(0), {0, -3, 0});
        Place(Enemy(0), {2, -3, 0});
        Give_Gene(Enemy(0), Gene_Name::精防);
        Begin();
        // Stops at the first loss, before a wave can strike again and blur the size of a single
        // hit.
        ASSERT_TRUE(Run_Until([&] { return Lost(Enemy(0)) > 0; }, 60 * 8));
        // The expected losses are 16.8 of 24, 14 of 20 and 22.4 of 32.
        EXPECT_NEAR(Lost(Enemy(0)), c.full * 0.7f, 0.001f);
        EXPECT_GT(Acts(Gene_Name::精防), 0);
    }
    TearDown();
    SetUp();
    Shooter_Against(Gene_Name::心灵穿透, {3});
    Give_Gene(Enemy(0), Gene_Name::精防);
    ASSERT_TRUE(Run_Until([&] { return Enemy(0).is_lock; }, 180));
    ASSERT_TRUE(Run_Until([&] { return !Enemy(0).is_lock; }, 200));
    // The channel drains bit by bit, so it is measured over the whole pin: 30 x 0.7 = 21.
    EXPECT_NEAR(Lost(Enemy(0)), 30 * 0.7f, 0.5f);
}

// What the design got wrong, each mended.
TEST_F(Ranged_Skills, MeteorCallWithNoOpponentLeftCreatesNothing) {
    Set_Up({plain}, {{}});
    Character_Control& caller = Enemy(0);
    Skill_Manager::Instance()->Set_Skill(Gene_Name::流星呼唤, caller);
    Keep_Still(caller);
    Hold(Cat(0));
    Place(caller, {6, -3, 0});
    Place(Cat(0), {0, -3, 0});
    Begin();
    // Waits until the attack is under way but has not yet let its star go, so the only target dies
    // between the decision and the shot.
    ASSERT_TRUE(Run_Until([&] { return caller.on_attack; }, 300));
    Kill(Cat(0));
    // Gives the interrupted attack time to reach its shooting moment if it were still going to.
    run_game_seconds(0.5);
    EXPECT_EQ(engine->scene().find<Star_Item>(), nullptr);
    EXPECT_EQ(Count(Projectile_Kind::Star_Item).launched, 0);
}

TEST_F(Ranged_Skills, ACancelledChannelLetsGoOfThePinAndItsEffect) {
    Shooter_Against(Gene_Name::心灵穿透, {3});
    Character_Control& victim = Enemy(0);
    ASSERT_TRUE(Run_Until([&] { return victim.is_lock; }, 180));
    // Half a second into the 2.5, so about two seconds of the pin are left for the cancel to
    // remove.
    run_game_seconds(0.5);
    // Stunning the caster ends its channel, and the victim must be free at once, before another
    // frame has run.
    Cat(0).Dizzy_Trigger(1);
    EXPECT_FALSE(victim.is_lock);
    EXPECT_FLOAT_EQ(victim.Lock_Time, 0);
    Step();
    EXPECT_FALSE(victim.lock_vxf);
    // Looks through the whole scene, since an effect the victim no longer points to could still be
    // there.
    EXPECT_EQ(engine->scene().find_all<Vxf_Item>().size(), 0u);
    EXPECT_EQ(victim.rb->kind(), platform::Body_Kind::dynamic_body);
}

TEST_F(Ranged_Skills, AWaveCrossingAFallenEnemyHurtsOnlyTheLiving) {
    Set_Up({plain, plain}, {{}});
    Hold_All();
    Character_Control& fallen = Enemy(0);
    Character_Control& living = Enemy(1);
    Place(Cat(0), {-6, -3, 0});
    Place(fallen, {-2, -3, 0});
    Place(living, {0, -3, 0});
    Begin();
    Kill(fallen);  // its body lies there through its death clip
    Slow_Item& wave = spawner->Spawn_Slow_Item(director->Filed_root, director->Filed_root->local_to_world({-3, -3, 0}));
    // No shooter is passed to the wave, so the side it hurts is set by hand before it starts.
    wave.enemy_tag = "Enemy";
    wave.Inite_item(nullptr, director->Filed_root->local_to_world({6, -3, 0}), 20);
    bool crossed = false;
    ASSERT_TRUE(Run_Until([&] {
        if (platform::flat_distance(wave.object().position(), fallen.object().position()) < 0.2f) {
            crossed = true;
            // Checked inside the loop, because the wave lies over the fallen enemy for only a few
            // frames on its way from -3 to 0.
            EXPECT_TRUE(wave.Contain_list.empty()) << "no clock, no hit for the fallen";
        }
        return Lost(living) > 0;
    }, 60 * 2));
    // Without this the test could pass with the check above never having run.
    EXPECT_TRUE(crossed);
    EXPECT_FLOAT_EQ(Lost(living), 20);
}

TEST_F(Ranged_Skills, AStarLandsEvenWhenAFrameLastsAFifthOfASecond) {
    Set_Up({plain}, {{}});
    Hold_All();
    Character_Control& target = Enemy(0);
    Place(Cat(0), {-6, -3, 0});
    Place(target, {-2, -3, 0});
    Begin();
    Star_Item& star = spawner->Spawn_Star_Item(director->Filed_root);
    // Started as usual first; the place and direction set below then replace the ones it was
    // given.
    star.Inite_item(&target, target.object().position(), 32);
    // From 10 degrees, at a target walking 1.5 a second: each long step jumps the landing circle.
    const float radians = 10 * std::numbers::pi_v<float> / 180;
    // Puts the star 10 units from the target, 10 degrees off the vertical: about 1.74 to the left
    // and 9.85 above. The direction below is the same line reversed, so it starts straight at the
    // target.
    star.object().set_position(target.object().position() + Vec3{-std::sin(radians), std::cos(radians), 0} * 10);
    star.direct = Vec3{std::sin(radians), -std::cos(radians), 0};
    for (int frame = 0; frame < 30 && Count(Projectile_Kind::Star_Item).landed == 0; ++frame) {
        // The target moves 0.3 before each step of 0.2 seconds, which makes 1.5 a second.
        target.object().set_position(target.object().position() + Vec3{0.3f, 0, 0});
        // The engine is stepped directly to get the long frame. A landing test that looked only at
        // the star's place after each step could miss the target altogether.
        engine->step(0.2);
    }
    EXPECT_EQ(Count(Projectile_Kind::Star_Item).landed, 1);
    EXPECT_FLOAT_EQ(Lost(target), 32);
}

TEST_F(Ranged_Skills, ShotsInFlightAtTheOutcomeHitNobodyAndGoWithTheField) {
    Shooter_Against(Gene_Name::麒麟臂, {4});
    ASSERT_TRUE(Run_Until([&] { return Count(Projectile_Kind::Drop_Item).launched == 1; }, 180));
    Slow_Item& wave = spawner->Spawn_Slow_Item(director->Filed_root, Cat(0).object().position());
    // The wave is sent left, away from the enemy, so it is still in flight when the battle is
    // decided.
    wave.Inite_item(nullptr, director->Filed_root->local_to_world({-9, -3, 0}), 20);
    Kill(Cat(0));  // the last cat: a defeat
    ASSERT_TRUE(director->Battel_complite);
    // Longer than the lob's one-second flight, so it has come down by now and its harmlessness is
    // not just a matter of time.
    run_game_seconds(1.1);
    EXPECT_FLOAT_EQ(Lost(Enemy(0)), 0) << "the lob came down after the outcome";
    ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::colony; }, 60 * 10));
    Step();
    EXPECT_EQ(engine->scene().find<Drop_Item>(), nullptr);
    EXPECT_EQ(engine->scene().find<Slow_Item>(), nullptr) << "the wave's five seconds outlived the field";
    // A shot cut off by the outcome is booked as expired, so each launch still has an ending in
    // the report.
    EXPECT_EQ(Count(Projectile_Kind::Drop_Item).expired, 1);
    EXPECT_EQ(Count(Projectile_Kind::Slow_Item).expired, 1);
}

// The pin, on a plain melee fighter.
TEST_F(Ranged_Skills, APinnedFighterStrikesAndTurnsButDoesNotMove) {
    Set_Up({plain}, {{}});
    Character_Control& fighter = Enemy(0);
    Character_Control& cat = Cat(0);
    Hold(cat);
    fighter.Max_Health = fighter.Cur_Health = sturdy;
    Place(cat, {0, -3, 0});
    Place(fighter, {1, -3, 0});
    Begin();
    // Ten seconds outlast both three-second waits, so the pin covers the whole test.
    fighter.Lock_Move_trigger(10);
    const Vec3 pinned_at = fighter.object().position();
    run_game_seconds(3);
    EXPECT_GT(Lost(cat), 0) << "it still strikes";
    // The cat moves from the fighter's left to its right, so the fighter has to turn to face it.
    Place(cat, {2.5f, -3, 0});
    // Read before time moves on, so it still holds the old side.
    const int facing = fighter.Cur_Face;
    run_game_seconds(3);
    EXPECT_NE(fighter.Cur_Face, facing) << "it still turns";
    EXPECT_LT(platform::flat_distance(fighter.object().position(), pinned_at), 0.01f);
}

TEST_F(Ranged_Skills, APinEndingInTheMiddleOfABlowKeepsTheBodyStillUntilTheBlow) {
    Set_Up({plain}, {{}});
    Character_Control& fighter = Enemy(0);
    Hold(Cat(0));
    fighter.Max_Health = fighter.Cur_Health = sturdy;
    Place(Cat(0), {0, -3, 0});
    Place(fighter, {1, -3, 0});
    Begin();
    ASSERT_TRUE(Run_Until([&] { return fighter.on_attack; }, 180));
    fighter.Lock_Move_trigger(0.1f);
    // Just past the pin of 0.1 seconds but still inside the blow. The two checks that follow make
    // sure of both, since the test means nothing otherwise.
    run_game_seconds(0.12);
    ASSERT_FALSE(fighter.is_lock);
    ASSERT_TRUE(fighter.on_attack);
    // The pin and the blow each need a still body. The end of one must not free it while the other
    // goes on.
    EXPECT_EQ(fighter.rb->kind(), platform::Body_Kind::static_body);
    ASSERT_TRUE(Run_Until([&] { return !fighter.on_attack; }, 60));
    EXPECT_EQ(fighter.rb->kind(), platform::Body_Kind::dynamic_body);
}

TEST_F(Ranged_Skills, TwoPinsAddUpUnderOneEffect) {
    Set_Up({plain}, {{}});
    Hold_All();
    Begin();
    Character_Control& fighter = Enemy(0);
    fighter.Lock_Move_trigger(1);
    const auto effect = fighter.lock_vxf;
    run_game_seconds(0.5);
    // Half a second of the first pin is left, so adding one second makes 1.5. If the second pin
    // replaced the first, the fighter would be free after 1.
    fighter.Lock_Move_trigger(1);
    EXPECT_EQ(fighter.lock_vxf.get(), effect.get());
    // Leaves about 0.05 seconds of the pin; the next wait runs past its end.
    run_game_seconds(1.45);
    EXPECT_TRUE(fighter.is_lock);
    run_game_seconds(0.1);
    EXPECT_FALSE(fighter.is_lock);
}

TEST_F(Ranged_Skills, ThePinsEffectHidesAtDeathAndTheOutcomeEndsEveryPin) {
    Set_Up({plain, plain}, {{}});
    Hold_All();
    Begin();
    Character_Control& falls = Enemy(0);
    Character_Control& stands = Enemy(1);
    for (Character_Control* c : {&falls, &stands}) c->Lock_Move_trigger(10);
    Kill(falls);
    // Death hides the effect but does not destroy it, so the handle is still good while its object
    // is inactive.
    ASSERT_TRUE(falls.lock_vxf);
    EXPECT_FALSE(falls.lock_vxf->object().active_self());
    // The last cat falls and the battle is decided. The standing enemy's pin ends at once, long
    // before its ten seconds, and its effect goes with the next step.
    Kill(Cat(0));
    EXPECT_FALSE(stands.is_lock);
    Step();
    EXPECT_FALSE(stands.lock_vxf);
}

// The inclusive integer draws reach both their ends.
TEST_F(Ranged_Skills, DrawnCountsReachBothEnds) {
    Set_Up({plain, plain}, {{Gene_Name::流星之王}, {Gene_Name::流星呼唤}});
    Hold_All();
    Begin();
    // Magic lobs one frame apart: each landing frame shows one lob's hits.
    std::set<int> further;
    int hits = 0;
    Enemy(0).Hurt_Event.add([&hits] { ++hits; });
    for (int i = 0; i < 40; ++i) {
        // The last argument makes it the mage's lob, the kind that adds a random number of further
        // hits.
        Drop_Item& lob = spawner->Spawn_Drop_Item(director->Filed_root, Cat(0).object().position(), true);
        lob.Inite_item(&Enemy(0), Enemy(0).object().position(), 1);
        Step();
    }
    for (int i = 0; i < 40; ++i) {
        // Cleared before each frame, so hits counts what a single lob deals. Taking off its first,
        // full hit leaves the number drawn.
        hits = 0;
        Step();
        if (hits > 0) further.insert(hits - 1);
    }
    EXPECT_EQ(further, (std::set<int>{1, 2, 3, 4}));

    std::set<int> volleys;
    auto& king = Skill_Of<Skill_Star_King>(Cat(0));
    for (int i = 0; i < 200; ++i) {
        const int before = Count(Projectile_Kind::Star_Item).launched;
        // Called directly, without cooldown or target search in between, so the rise in the
        // launched count is the size of one volley. Two hundred volleys over six sizes make a
        // missing size very unlikely.
        king.Skill_Action();
        volleys.insert(Count(Projectile_Kind::Star_Item).launched - before);
    }
    EXPECT_EQ(volleys, (std::set<int>{3, 4, 5, 6, 7, 8}));

    std::set<float> angles;
    // No frame has run since the volleys, so their stars are still there to be read: at least 600
    // of them for 35 possible angles.
    for (Star_Item* star : engine->scene().find_all<Star_Item>()) angles.insert(star->fly_angle);
    // A set is sorted, so its first and last members are the smallest and largest angle drawn.
    EXPECT_EQ(*angles.begin(), 10);
    EXPECT_EQ(*angles.rbegin(), 44);
    EXPECT_EQ(angles.size(), 35u) << "every whole degree between, nothing else";

    std::set<Character_Control*> called_on;
    auto& call = Skill_Of<Skill_Star_Call>(Cat(1));
    for (int i = 0; i < 50; ++i) {
        call.Shoot_action();
        // Relies on the newest star coming last in the scene's list. Otherwise the target of an
        // older star would be read.
        called_on.insert(engine->scene().find_all<Star_Item>().back()->Target.get());
    }
    EXPECT_EQ(called_on, (std::set<Character_Control*>{&Enemy(0), &Enemy(1)})) << "the last member too";
}

}  // namespace
