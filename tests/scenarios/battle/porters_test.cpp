// The carrying after a victory: who carries what, home cats coming out, every item
// fetched exactly once by the porter it was given to, and the rewards once.
#include <gtest/gtest.h>

#include <algorithm>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "platform/animator.h"
#include "platform/widgets/button.h"
#include "scenarios/battle/Battle_Fixture.h"

namespace {

// Follows the carrying phase from the moment porters are assigned to the victory panel. Win_With
// builds a field with a known number of equal items, and Keep_Home decides beforehand how many
// colony cats can come out to help. Porters live in the director's Cat_list, troop first and home
// cats after them, and their flags on_Start, on_Back, carrying and Back_ship tell how far a trip
// has got. The spawner holds the other half of the state: the loose items and the number still
// waiting for a porter.
class Porters : public Battle_Fixture {
protected:
    // The base set-up comes first, because the presser is looked up in the scene. With it off, the
    // victory panel stays until a case closes it.
    void SetUp() override {
        Battle_Fixture::SetUp();
        engine->scene().find<Outcome_Presser>()->enabled = false;
    }
    // Home cats are the colony cats not marked for battle.
    void Keep_Home(int count) {
        // With a count of 2, cats 0 and 1 stay home and all later ones are marked for battle. Call
        // it before Win_With, as the carrying phase draws its helpers from these marks.
        for (size_t i = 0; i < game->All_Cat.size(); ++i)
            game->All_Cat[i]->On_Battle_Cat = static_cast<int>(i) >= count;
    }
    // Wins with `survivors` test cats; the field then holds `items` equal records on one spot.
    void Win_With(int survivors, int items) {
        Enter({Enemy_Type::人形}, std::vector<int>(static_cast<size_t>(survivors), 0));
        for (Character_Control* c : director->Cat_list) c->Unattack = true;
        Kill(Enemy(0));
        // Finishes the death now, so that whatever the enemy drops exists before the loose items
        // are wiped. A later drop would add to the number the case asked for.
        static_cast<Enemy_Character_Control&>(Enemy(0)).complite_dead();
        spawner->Destroy_Loose_Items();
        const platform::Vec3 spot = director->Filed_root->position() + platform::Vec3{3, -2, 0};
        const Material_Data vegetable = game_tables().material.Get_Material_data(Material_type::像菜的东西);
        // The items have to lie there before the carrying phase starts, since that is when they
        // are handed out. Sharing one spot, they cannot be told apart by distance.
        for (int i = 0; i < items; ++i) spawner->Spawn_Material(vegetable, spot);
        // A failed ASSERT leaves just this helper, so the calling case still runs on to its own
        // checks.
        ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::carrying; }, 120));
    }
    int Count(const std::function<bool(const Character_Control&)>& what) const {
        return static_cast<int>(std::count_if(director->Cat_list.begin(), director->Cat_list.end(),
                                              [&](const Character_Control* c) { return what(*c); }));
    }
    // Skips children that are destroyed but still listed, which would otherwise count as items on
    // the field.
    int Live_Loose() const {
        int n = 0;
        for (platform::Game_Object* o : spawner->Item_root->children()) n += !o->is_destroyed();
        return n;
    }
};

TEST_F(Porters, WhoCarriesWhat) {
    struct Case {
        const char* name;
        int home, survivors, items;
        // Worked through for row two: five items less two for the home cats leave three for the
        // troop, so three of four survivors fetch and one walks back. In row three, two survivors
        // and two home cats take four of six items, and two wait for a porter to return.
        int troop_fetching, troop_walking_back, home_porters;
        float speed;
    };
    const Case cases[] = {
        {"five items, two home cats, three survivors", 2, 3, 5, 3, 0, 2, 1},
        {"four survivors: the fourth walks back", 2, 4, 5, 3, 1, 2, 1},
        {"six items, two survivors: returning porters take the last two", 2, 2, 6, 2, 0, 2, 1},
        {"no items: everybody walks back", 2, 3, 0, 0, 3, 0, 1},
        {"five items at game speed 2", 2, 3, 5, 3, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        game->change_Game_speed(c.speed);
        Keep_Home(c.home);
        Win_With(c.survivors, c.items);
        EXPECT_EQ(director->Battale_count, c.survivors);
        EXPECT_EQ(director->Work_count, c.home);
        // Home porters are appended behind the troop, which is why the loop below can treat the
        // first `survivors` entries as the troop.
        EXPECT_EQ(static_cast<int>(director->Cat_list.size()), c.survivors + c.home_porters);
        int fetching = 0, back = 0;
        for (int i = 0; i < c.survivors; ++i) {
            fetching += director->Cat_list[static_cast<size_t>(i)]->on_Start;
            back += director->Cat_list[static_cast<size_t>(i)]->on_Back;
        }
        EXPECT_EQ(fetching, c.troop_fetching);
        EXPECT_EQ(back, c.troop_walking_back);
        // A survivor with nothing to fetch is switched to the porter behaviour too, as walking
        // back is part of it.
        EXPECT_EQ(Count([](const Character_Control& p) { return p.Cur_AI == Battale_AI::Proter; }),
                  c.survivors + c.home_porters);
        // Items beyond the first round of porters: 6 - 2 - 2 = 2 in row three. In row two 5 - 4 -
        // 2 is below zero, so nothing waits.
        EXPECT_EQ(spawner->Task_proter_count, std::max(0, c.items - c.survivors - c.home_porters));
        EXPECT_TRUE(director->skip_proter_btn->active_self());

        ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::victory_panel; }, 60 * 60));
        // Counts trips, not porters: six items carried by four porters still make six lines, and
        // an empty field makes none.
        EXPECT_EQ(Log_Count("Proter_logic"), c.items) << "one line per trip";
        EXPECT_EQ(Live_Loose(), 0) << "every item delivered and gone";
        EXPECT_TRUE(spawner->abanden_item_list.empty());
        EXPECT_EQ(Count([](const Character_Control& p) { return !p.Back_ship; }), 0);
        EXPECT_EQ(Count([](const Character_Control& p) { return p.Modle->active_self() || p.healt_root->active_self(); }), 0)
            << "a porter back at the ship leaves no figure or health bar behind";
        EXPECT_TRUE(director->winer_panel.Shown());
        EXPECT_FALSE(director->skip_proter_btn->active_self());
        // The next row needs a colony to enter from, so the battle is closed and the return waited
        // for.
        director->winer_panel.exit_btn->click();
        ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::colony; }));
    }
}

TEST_F(Porters, ASkipWithPortersWalkingGrantsOnceAndStopsThem) {
    Keep_Home(2);
    const size_t home_cats = game->All_Cat.size();
    // Three survivors and two home cats take five of six items, so one is still unassigned when
    // the skip comes. Its count has to drop to zero as well.
    Win_With(3, 6);
    run_game_seconds(0.3);
    // Guards the case: with nobody under way, the skip would have nothing to stop.
    ASSERT_GT(Count([](const Character_Control& p) { return p.on_Start || p.on_Back; }), 0);
    director->skip_proter_btn->get<platform::Button>()->click();
    EXPECT_EQ(director->phase, Battle_Phase::victory_panel);
    EXPECT_EQ(Count([](const Character_Control& p) { return p.on_Start || p.on_Back || p.Modle->active_self() || p.healt_root->active_self(); }),
              0);
    EXPECT_EQ(Live_Loose(), 0);
    EXPECT_EQ(spawner->Task_proter_count, 0);
    // Taken right after the skip and again five seconds later; any porter still walking would
    // change its x.
    const auto positions = [&] {
        std::vector<float> xs;
        for (Character_Control* c : director->Cat_list) xs.push_back(c->object().position().x);
        return xs;
    };
    const auto stopped = positions();
    director->winer_panel.Close();  // a second panel would show it again
    run_game_seconds(5);
    EXPECT_EQ(positions(), stopped);
    EXPECT_FALSE(director->winer_panel.Shown()) << "nothing reopens it";
    director->Exit_Battale(true);
    ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::colony; }));
    EXPECT_EQ(game->All_Cat.size(), home_cats) << "home porters are not colony cats";
}

TEST_F(Porters, APorterWhoseItemIsGoneReturnsEmpty) {
    Keep_Home(0);
    Win_With(2, 2);
    Character_Control& first = *director->Cat_list[0];
    Character_Control& second = *director->Cat_list[1];
    ASSERT_TRUE(first.on_Start && second.on_Start);
    // Takes the item away while its porter is on the way. That porter has to turn back
    // empty-handed and not pick up the other item, which lies on the same spot.
    engine->scene().destroy(first.Cur_abande->object());
    // Kept to compare addresses: the porter must arrive with the very item it was assigned.
    Abanden_Item* kept = second.Cur_abande.get();
    ASSERT_TRUE(Run_Until([&] { return second.carrying; }, 60 * 10));
    EXPECT_EQ(second.Cur_abande.get(), kept) << "its own item, not the first one near";
    EXPECT_FALSE(first.carrying);
    // The panel waits for both porters, so one stuck looking for its lost item would keep it from
    // opening.
    ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::victory_panel; }, 60 * 30));
}

TEST_F(Porters, AnEnemyStillDyingIsFinishedAtOnce) {
    Keep_Home(0);
    Enter({Enemy_Type::人形}, {0});
    Cat(0).Unattack = true;
    Enemy_Character_Control& enemy = Enemy(0);
    Kill(enemy);
    // With the clip stopped, the carrying phase must finish the death itself, and before it hands
    // out work. In the other order there would be no body to assign and the cat would walk back.
    enemy.AN->speed = 0;  // its death clip never ends by itself
    ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::carrying; }, 120));
    EXPECT_EQ(spawner->Dead_Body_temp.size(), 1u);
    EXPECT_TRUE(director->Enem_list.empty());
    EXPECT_TRUE(Cat(0).on_Start) << "its body is queued and fetched";
}

}  // namespace
