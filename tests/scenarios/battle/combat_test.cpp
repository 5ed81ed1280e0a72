// Fighters on the real field: the blow, the damage formula, dodges, stuns, the
// drag, the attack bonus, and movement that follows game time.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/Battle_Sounds.h"
#include "battle/Battle_Template.h"
#include "battle/Buff_Item.h"
#include "battle/Cat_Figure.h"
#include "battle/Combatant_Template.h"
#include "colony/Cat_Control.h"
#include "genetics/Cat_Modle.h"
#include "core/Input_Manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics_collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenarios/battle/Battle_Fixture.h"

namespace {

using platform::Vec3;

class Combat : public Battle_Fixture {
protected:
    // Points are given in the field's own coordinates, so the tests do not depend on where the
    // field stands in the world.
    void Place(Character_Control& fighter, Vec3 field_point) {
        fighter.object().set_position(director->Filed_root->local_to_world(field_point));
    }
    float Field_X(const Character_Control& fighter) const {
        return director->Filed_root->world_to_local(fighter.object().position()).x;
    }
    // Only takes away damage: the fighters still walk and strike. A test that wants a hit to count
    // clears Unattack on its target first.
    void Freeze_All() {
        for (auto* list : {&director->Cat_list, &director->Enem_list})
            for (Character_Control* c : *list) c->Unattack = true;
    }
};

TEST_F(Combat, ALevelTenCatBeatsADefaultEnemyOnItsFifthBlow) {
    Enter({Enemy_Type::人形}, {10});
    Cat_Character_Control& cat = Cat(0);
    int blows = 0;
    // Counts the blows as the attack clip triggers them, whether or not they do damage.
    cat.anim_trigger.Attack_Event.add([&blows] { ++blows; });
    ASSERT_TRUE(Run_Until([&] { return director->Battel_complite; }));
    ASSERT_EQ(director->Dead_list.size(), 1u);
    EXPECT_EQ(director->Dead_list[0].side, Battle_Side::enemy);
    EXPECT_EQ(blows, 5);
    // The enemy strikes back during the fight, so the health left is held to a band: less means it
    // landed too much, more means too little.
    EXPECT_GE(cat.Cur_Health, 300);
    EXPECT_LE(cat.Cur_Health, 320);
    EXPECT_EQ(director->History.back().outcome, "victory");
}

TEST_F(Combat, TheDamageFormula) {
    struct Case {
        const char* name;
        float health, damage;
        Damage_Type type;
        float resistance;  // of the hit's own kind; Fire for a Normal hit
        float removed;
        bool dead;
    };
    // The removed column is what On_Hurt reports through its reference. A hit of 30 on 10 health
    // reports 10, and 40 against a resistance of 1.5 reports 0, where a bare product would give
    // -20 and heal.
    const Case cases[] = {
        {"more than the health kills and reports what was left", 10, 30, Damage_Type::Normal, 0, 10, true},
        {"half resistance halves", 100, 40, Damage_Type::Fire, 0.5f, 20, false},
        {"full resistance blocks", 100, 40, Damage_Type::Fire, 1, 0, false},
        {"melee ignores the table", 100, 40, Damage_Type::Normal, 1, 40, false},
        {"a negative hit changes nothing", 100, -30, Damage_Type::Normal, 0, 0, false},
        {"resistance above 1 does not heal", 100, 40, Damage_Type::Ice, 1.5f, 0, false},
    };
    std::vector<Enemy_Type> kinds(std::size(cases) + 1, Enemy_Type::人形);
    Enter(kinds, {0});
    Freeze_All();
    // Each case has its own enemy. No frame runs inside the loop, so the one killed by the first
    // case stays in the list and the indices hold.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Enemy_Character_Control& target = Enemy(i);
        target.Unattack = false;
        target.Cur_Health = c.health;
        // For a Normal hit the resistance goes into the Fire entry, where it must have no effect.
        target.defend_table[static_cast<int>(c.type == Damage_Type::Normal ? Damage_Type::Fire : c.type)] = c.resistance;
        int hurt_calls = 0;
        target.Hurt_Event.add([&hurt_calls] { ++hurt_calls; });
        // Starts at -1, so a result that was never written cannot pass for a blocked hit of 0.
        float hurt = -1;
        EXPECT_EQ(target.On_Hurt(c.damage, hurt, c.type), c.dead);
        EXPECT_FLOAT_EQ(hurt, c.removed);
        EXPECT_FLOAT_EQ(target.Cur_Health, c.health - c.removed);
        EXPECT_EQ(target.is_dead, c.dead);
        // A fully blocked hit still raises the event; only the killing one does not.
        EXPECT_EQ(hurt_calls, c.dead ? 0 : 1);
        // The handler refers to a counter that ends with this pass of the loop, so it must not
        // outlive it.
        target.Hurt_Event.clear();
        target.Unattack = true;
    }
}

TEST_F(Combat, AnAttackOfZeroHitsForOne) {
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Cat_Character_Control& cat = Cat(0);
    Enemy_Character_Control& enemy = Enemy(0);
    enemy.Unattack = false;
    // With no attack value the blow would remove nothing; the expected loss of 1 is the least a
    // landed blow does.
    cat.Data.Attack_value_Base.inite_value(0);
    Place(cat, {0, -3, 0});
    Place(enemy, {1, -3, 0});
    // Target and blow are set off by hand, so the result does not wait for the cat's own choice or
    // its clip.
    cat.Target = enemy.handle_as<Character_Control>();
    const float before = enemy.Cur_Health;
    cat.Fight_Attack_Trigger();
    EXPECT_FLOAT_EQ(enemy.Cur_Health, before - 1);
}

TEST_F(Combat, AQuarterOfHitsAreDodgedAndADodgeIsSilent) {
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Enemy_Character_Control& enemy = Enemy(0);
    enemy.Unattack = false;
    enemy.Miss_Percent = 25;
    int hurt_calls = 0;
    enemy.Hurt_Event.add([&hurt_calls] { ++hurt_calls; });
    int dodged = 0;
    constexpr int hits = 10000;
    for (int i = 0; i < hits; ++i) {
        // Refilled before each hit, so the enemy lives through all ten thousand.
        enemy.Cur_Health = 1000;
        float hurt = 0;
        enemy.On_Hurt(1, hurt, Damage_Type::Normal);
        dodged += hurt == 0;
    }
    // A quarter of 10000 is 2500, with a standard deviation of about 43, so a margin of 200 leaves
    // chance very little room to fail the test.
    EXPECT_NEAR(dodged, hits / 4, 200);
    EXPECT_EQ(hurt_calls, hits - dodged);
}

TEST_F(Combat, StunsAddUp) {
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Enemy_Character_Control& enemy = Enemy(0);
    enemy.Dizzy_Trigger(1);
    run_game_seconds(0.5);
    // The second stun comes half a second into the first, so together they end at 2.0 seconds. The
    // checks fall at 1.95 and 2.05; a stun that merely restarted would be over at 1.5.
    enemy.Dizzy_Trigger(1);
    run_game_seconds(1.45);
    EXPECT_TRUE(enemy.is_Dizzy);
    run_game_seconds(0.1);
    EXPECT_FALSE(enemy.is_Dizzy);
}

TEST_F(Combat, ACatDraggedOutOfTheBoxLandsOnItsEdge) {
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Cat_Character_Control& cat = Cat(0);
    auto* camera = engine->scene().find<platform::Camera>();
    ASSERT_NE(camera, nullptr);
    auto& input = engine->input();
    // The press lands on the cat's pick shape, a little above its feet.
    input.move_pointer(camera->world_to_screen(cat.object().position().xy() + platform::Vec2{0, 0.3f}));
    input.press_pointer();
    Step();
    ASSERT_EQ(cat.Cur_State, Character_State::Drag);
    // The body is out of the physics while it hangs on the pointer, and comes back when it lands.
    EXPECT_FALSE(cat.colde->enabled);
    input.move_pointer(camera->world_to_screen(director->Filed_root->local_to_world({12, -2, 0}).xy()));
    Step();
    Step();
    input.release_pointer();
    ASSERT_TRUE(Run_Until([&] { return cat.Cur_State != Character_State::Drag; }, 5));
    // The pointer was let go at 12, outside the box, and the cat is set back to the edge at 9.7.
    EXPECT_FLOAT_EQ(Field_X(cat), 9.7f);
    EXPECT_EQ(cat.Cur_State, Character_State::Idle);
    EXPECT_TRUE(cat.colde->enabled);
}

TEST_F(Combat, ACatThatDiesWhileDraggedEndsTheDrag) {
    // The second cat stays alive, so the side is not wiped out by the kill below.
    Enter({Enemy_Type::人形, Enemy_Type::人形}, {0, 0});
    Freeze_All();
    Cat_Character_Control& cat = Cat(0);
    cat.Drag_Trigger();
    // This flag belongs to the whole game, not to the cat. The drag is staged by hand here, with
    // the flag set and the model shifted, so that the death has all of it to undo.
    Input_Manager::Instance()->On_Drag = true;
    cat.Modle->local_position = {0.2f, 0.1f, 0};
    Kill(cat);
    EXPECT_FALSE(Input_Manager::Instance()->On_Drag);
    EXPECT_TRUE(cat.colde->enabled);
    EXPECT_EQ(cat.Modle->local_position, (Vec3{}));
    EXPECT_EQ(cat.Cur_State, Character_State::Dead);
}

// Goes in through a real colony cat rather than a test cat, so that a bonus written back to the
// colony would show.
TEST_F(Combat, AnAttackBonusLastsItsTimeAndNeverReachesTheColonyCat) {
    Cat_Control* colony_cat = game->All_Cat.front();
    colony_cat->Data.Cur_lv = 0;
    colony_cat->Data.Attack_value_Base.inite_value(100);
    colony_cat->On_Battle_Cat = true;
    ASSERT_TRUE(game->Enter_Battle_State(1));
    run_game_seconds(Battale_Manager::spawn_delay + 0.05);
    Freeze_All();
    Cat_Character_Control& cat = Cat(0);
    ASSERT_FLOAT_EQ(cat.Data.Get_Add_Attack(), 20);
    auto buff = std::make_unique<Promote_Attack_buff>();
    buff->Inite_Buff(8, 20, &cat);
    EXPECT_FLOAT_EQ(cat.Data.Get_Add_Attack(), 20);  // not before it is accepted
    // The fighter takes over the buff here, and only now does the bonus count: 20 + 20 = 40.
    ASSERT_TRUE(cat.Get_new_Buff(std::move(buff)));
    EXPECT_FLOAT_EQ(cat.Data.Get_Add_Attack(), 40);
    EXPECT_FLOAT_EQ(colony_cat->Data.Get_Add_Attack(), 20);
    // The checks fall at 7.9 and 8.1 seconds, on either side of the bonus's 8.
    run_game_seconds(7.9);
    EXPECT_FLOAT_EQ(cat.Data.Get_Add_Attack(), 40);
    run_game_seconds(0.2);
    EXPECT_FLOAT_EQ(cat.Data.Get_Add_Attack(), 20);
    EXPECT_TRUE(cat.Cur_Buff_list.empty());
    EXPECT_FLOAT_EQ(colony_cat->Data.Get_Add_Attack(), 20);
}

TEST_F(Combat, ABuffOfAKindTheFighterIsImmuneToIsRefused) {
    Enter({Enemy_Type::人形}, {0});
    Cat_Character_Control& cat = Cat(0);
    auto buff = std::make_unique<Promote_Attack_buff>();
    buff->damagetype = Damage_Type::Fire;
    buff->Inite_Buff(8, 20, &cat);
    // A resistance of 1 to the buff's own kind is what makes the fighter immune to it.
    cat.defend_table[static_cast<int>(Damage_Type::Fire)] = 1;
    const float before = cat.Data.Get_Add_Attack();
    EXPECT_FALSE(cat.Get_new_Buff(std::move(buff)));
    EXPECT_FLOAT_EQ(cat.Data.Get_Add_Attack(), before);
}

TEST_F(Combat, AFighterCoversTheSameGroundPerGameSecondAtEitherSpeed) {
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Cat_Character_Control& cat = Cat(0);
    Enemy_Character_Control& enemy = Enemy(0);
    // Eighteen units apart, so the cat is still on its way during both measured seconds.
    Place(cat, {-9, -3, 0});
    Place(enemy, {9, -3, 0});
    enemy.is_Inite = false;  // stands still
    ASSERT_TRUE(Run_Until([&] { return cat.Cur_State == Character_State::Walk; }, 10));
    // One more frame, so the measurement does not begin on the very frame the walk starts.
    Step();
    const float start = Field_X(cat);
    run_game_seconds(1);
    const float at_one = Field_X(cat) - start;
    game->change_Game_speed(2);
    const float mid = Field_X(cat);
    // This is again one second of game time, which passes in half the real time at speed 2, so the
    // distance should match within 5 percent.
    run_game_seconds(1);
    const float at_two = Field_X(cat) - mid;
    // Without this, two cats that barely moved would also agree.
    EXPECT_GT(at_one, 1);
    EXPECT_NEAR(at_two, at_one, at_one * 0.05f);
}

TEST_F(Combat, AKnockBackStunsPushesAndPassesThroughUntilItEnds) {
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Enemy_Character_Control& enemy = Enemy(0);
    Place(enemy, {5, -3, 0});
    enemy.Imapct_Trigger(0.5f, 3, {1, 0, 0}, false);
    EXPECT_TRUE(enemy.is_Dizzy);
    // As a trigger the collider no longer blocks, so the pushed fighter slides through others; it
    // turns solid again when the push ends.
    EXPECT_TRUE(enemy.colde->is_trigger());
    const float start = Field_X(enemy);
    run_game_seconds(0.3);
    EXPECT_GT(Field_X(enemy), start + 0.1f);
    // Now 0.6 seconds in, past the 0.5 the push was given.
    run_game_seconds(0.3);
    EXPECT_FALSE(enemy.is_Dizzy);
    EXPECT_FALSE(enemy.colde->is_trigger());
}

TEST_F(Combat, TargetQueriesSkipTheDeadAndTheDragged) {
    Enter({Enemy_Type::人形, Enemy_Type::人形, Enemy_Type::人形}, {0});
    Freeze_All();
    const Vec3 from = director->Filed_root->local_to_world({0, -3, 0});
    Place(Enemy(0), {2, -3, 0});
    Place(Enemy(1), {4, -3, 0});
    Place(Enemy(2), {8, -3, 0});
    EXPECT_EQ(director->Get_Near_Target("Enemy", from), &Enemy(0));
    EXPECT_EQ(director->Get_Far_Target("Enemy", from), &Enemy(2));
    Kill(Enemy(0));
    // With the enemy at 2 dead and the one at 8 dragged, only the one at 4 is left, so it is both
    // the nearest and the farthest.
    Enemy(2).Change_State(Character_State::Drag);
    EXPECT_EQ(director->Get_Near_Target("Enemy", from), &Enemy(1));
    EXPECT_EQ(director->Get_Far_Target("Enemy", from), &Enemy(1));
    EXPECT_EQ(director->Get_Target_Count("Enemy"), 3);  // the dead stay listed until their clip ends
    // A side name that matches no list gives no target and a count of zero.
    EXPECT_EQ(director->Get_Near_Target("Ship", from), nullptr);
    EXPECT_EQ(director->Get_Target_Count("Ship"), 0);
}

TEST_F(Combat, HealingStopsAtTheMaximumUnlessItMayGoOverAndTheBarStaysFull) {
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Cat_Character_Control& cat = Cat(0);
    int recovered = 0;
    cat.Recover_Event.add([&recovered] { ++recovered; });
    // Ten below the maximum, a heal of 50 stops at full. The next one may go over and adds its
    // whole 50.
    cat.Cur_Health = cat.Max_Health - 10;
    cat.Recover_Action(50, false);
    EXPECT_FLOAT_EQ(cat.Cur_Health, cat.Max_Health);
    cat.Recover_Action(50, true);
    EXPECT_FLOAT_EQ(cat.Cur_Health, cat.Max_Health + 50);
    // The event is raised for the capped heal as well.
    EXPECT_EQ(recovered, 2);
    cat.Unattack = false;
    float hurt = 0;
    cat.On_Hurt(10, hurt, Damage_Type::Normal);
    // The hit of 10 leaves the cat 40 above its maximum, and the bar must not grow past its full
    // width.
    EXPECT_FLOAT_EQ(cat.Health_fill->object().local_scale.x, 1);
}

TEST(BattleTemplate, AReachShorterThanTheStopIsRefused) {
    // Checked while compiling, so a bad change to the shared template does not build.
    static_assert(Battle_Template_Valid(battle_template));
    EXPECT_FALSE(Battle_Template_Valid(Battle_Template{.Check_Enemy_Range = 1, .Attack_Range = 2}));
}

TEST(BattleDraws, EveryEndpointOfTheDrawsComesUp) {
    // A fixed seed makes the 200 draws the same on every run.
    platform::random().seed(3);
    std::set<std::string> melee, deaths;
    for (int i = 0; i < 200; ++i) {
        melee.insert(Melee_Sound());
        deaths.insert(Cat_Death_Sound());
    }
    EXPECT_EQ(melee, (std::set<std::string>{"角色_近战攻击1", "角色_近战攻击2"}));
    EXPECT_EQ(deaths, (std::set<std::string>{"角色_猫死亡1", "角色_猫死亡2"}));
}

TEST_F(Combat, EachAttackClipComesUpAndHalfTheEnemyDeathsDrop) {
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    Cat_Character_Control& cat = Cat(0);
    std::set<std::string> clips;
    for (int i = 0; i < 200; ++i) {
        cat.Change_attack_anim();
        clips.insert(cat.attack_anim);
    }
    EXPECT_EQ(clips, (std::set<std::string>{"Attack_1", "Attack_2", "Attack_3"}));

    Enemy_Character_Control& enemy = Enemy(0);
    const Enemy_Data* row = game_tables().enemies.Find(enemy.Type);
    ASSERT_NE(row, nullptr);
    // A row with nothing to drop would make the count below meaningless.
    ASSERT_GT(row->Dead_Count, 0);
    constexpr int deaths = 4000;
    int dropped = 0;
    for (int i = 0; i < deaths; ++i) {
        spawner->material_datas.clear();
        // Called directly on a living enemy, so one enemy serves for all 4000 draws.
        spawner->Spawn_Dead_Body(enemy);
        dropped += !spawner->material_datas.empty();
        // Clears away each drop, so that thousands of them do not pile up on the field.
        spawner->Clear_Abanden_mater();
    }
    // About 2000 drops are expected, and 200 either way are allowed.
    EXPECT_NEAR(dropped, deaths / 2, deaths / 20);
}

}  // namespace

namespace {

// A cat on the field shows one picture of its look, its parts hidden; a blow lays
// the tinted flash over it for a moment and takes it off again.
TEST_F(Combat, ACatIsDrawnAsOnePictureAndFlashesWhenHit) {
    Enter({Enemy_Type::人形}, {1});
    Cat_Character_Control& cat = Cat(0);
    ASSERT_NE(cat.figure, nullptr);
    EXPECT_NE(cat.figure->figure->sprite, platform::no_sprite);
    for (Cat_Modle_Part* part : cat.modle->all_parts())
        for (const platform::Sprite_Renderer* r : {part->Color_sprite, part->Draw_sprite, part->Outline_sprite})
            EXPECT_FALSE(r->enabled);
    EXPECT_FALSE(cat.figure->flash->enabled);
    float hurt = 0;
    // No Freeze_All in this test, so the cat can be hurt without clearing Unattack first.
    cat.On_Hurt(1, hurt, Damage_Type::Normal);
    ASSERT_TRUE(cat.figure->flash->enabled);
    EXPECT_NE(cat.figure->flash->sprite, cat.figure->figure->sprite) << "the pale picture, not the look";
    run_game_seconds(Cat_Figure::flash_seconds);
    // One flash_seconds after the hit the tint is full red; after a second one the flash is gone.
    EXPECT_EQ(cat.figure->flash->color, (platform::Color{1, 0, 0, 1}));
    run_game_seconds(Cat_Figure::flash_seconds + 0.05);
    EXPECT_FALSE(cat.figure->flash->enabled);
}

}  // namespace
