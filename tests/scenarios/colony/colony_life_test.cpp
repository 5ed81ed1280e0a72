// The colony booted headless with the real tables, run for game minutes.
#include "genetics/Cat_Modle.h"
#include "support/Colony_Fixture.h"

namespace {

// Keeps the starter cats that the other colony tests clear away, and adds nothing to the base
// fixture.
class ColonyLife : public Ship_Colony_Fixture {};

TEST_F(ColonyLife, NewColonyHasFiveCatsAtTheDoorEachWithOneNormalGene) {
    ASSERT_EQ(game->All_Cat.size(), 5u);
    const auto& normal = Gene_Manager::instatnce().gene_table.Gene_normal_Data_List;
    for (Cat_Control* cat : game->All_Cat) {
        EXPECT_EQ(cat->object().position(), nodes->layout->Ship_door);
        EXPECT_EQ(cat->Cur_level_number, 1);
        ASSERT_EQ(cat->gene_Datas.size(), 1u);
        EXPECT_NE(std::find(normal.begin(), normal.end(), cat->gene_Datas.front()), normal.end());
        EXPECT_FALSE(cat->Data.Cat_name.empty());
        EXPECT_FALSE(cat->Data.Cat_front_name.empty());
    }
}

TEST_F(ColonyLife, StarterCatsLookDifferent) {
    std::vector<Cat_Darw_Package> looks;
    for (Cat_Control* cat : game->All_Cat) looks.push_back(cat->Skin_Modle->Cur_Cat_package);
    int alike = 0;
    // Compares each pair once: five cats make ten pairs, and a single match fails the test.
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j) alike += looks[i] == looks[j];
    EXPECT_EQ(alike, 0);
}

// Every starter cat dies of old age at the clip its life value gives: the 100th
// for a gene that leaves the lifespan alone, all in one clip, in roster order.
TEST_F(ColonyLife, StarterCatsDieOfOldAgeInRosterOrder) {
    struct Deaths {
        std::vector<Cat_Control*> order;
        std::vector<double> clock;
        Game_Manager* game;
        void on(Cat_Control* cat) {
            order.push_back(cat);
            clock.push_back(game->last_time_clip);
        }
    } deaths{{}, {}, game};
    EventManager::instatnce().AddEvent("Dead_Cat_Action", Event_Listener<Cat_Control*>::of(&deaths, &Deaths::on));
    const std::vector<Cat_Control*> roster = game->All_Cat;
    std::vector<int> clips_to_live;
    for (Cat_Control* cat : roster) {
        // The lifespan is counted on a copy, because Reduce_Cat_life uses up life and would age
        // the real cat.
        Cat_Data probe = cat->Data;
        // Counting starts at 1 because the call that returns true is itself the fatal clip: 99
        // false results and then a true one make 100.
        int clips = 1;
        while (!probe.Reduce_Cat_life()) ++clips;
        clips_to_live.push_back(clips);
    }
    int clips_seen = 0;
    double last_clip = game->last_time_clip;
    std::vector<int> died_at(roster.size(), 0);
    // 70 minutes are 4,200 s, which leaves 200 s to spare after the 100th clip at 4,000 s, or 40 s
    // a clip. The loop ends early once the roster is empty.
    const int frames = static_cast<int>(platform::headless::frames_for(70 * 60.0, 1));
    for (int frame = 0; frame < frames && !game->All_Cat.empty(); ++frame) {
        const size_t dead_before = deaths.order.size();
        engine->step(platform::headless::frame_time);
        // A changed time stamp marks a new clip. It has to be counted before the deaths of this
        // step are booked, or they would land one clip too early.
        if (game->last_time_clip != last_clip) {
            ++clips_seen;
            last_clip = game->last_time_clip;
        }
        // Only deaths added during this step are handled. The pointers are compared with the
        // roster but not followed, as those cats have left the colony.
        for (size_t d = dead_before; d < deaths.order.size(); ++d)
            died_at[static_cast<size_t>(std::find(roster.begin(), roster.end(), deaths.order[d]) - roster.begin())] = clips_seen;
        for (Cat_Control* cat : game->All_Cat) {
            const Vec3 p = cat->object().position();
            // Runs on each frame for each living cat. A cat is inside a wall only if it is within
            // half the size on both axes; touching the edge passes.
            for (const Layout_Box& wall : nodes->layout->Obstacle)
                ASSERT_FALSE(std::abs(p.x - wall.center.x) < wall.size.x / 2 && std::abs(p.y - wall.center.y) < wall.size.y / 2)
                    << "inside " << wall.name;
            ASSERT_TRUE(p.x > -9.8f && p.x < 9.8f && p.y > -5.2f && p.y < 5.2f) << "outside the hull";
        }
    }
    EXPECT_TRUE(game->All_Cat.empty());
    EXPECT_EQ(deaths.order, roster) << "one clip, roster order";
    for (size_t i = 0; i < roster.size(); ++i) {
        EXPECT_EQ(died_at[i], clips_to_live[i]);
        if (clips_to_live[i] == 100) {
            // The clock was stored by the listener at the moment of death, so it isn't blurred by
            // later frames.
            EXPECT_NEAR(deaths.clock[i], 4000, 1) << "the 100th clip comes at 4,000 s";
        }
    }
    EXPECT_TRUE(log.errors().empty()) << ::testing::PrintToString(log.errors());
}

}  // namespace
