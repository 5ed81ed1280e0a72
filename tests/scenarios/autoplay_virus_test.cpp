// The stand-in player's cure for the plague on the real colony.
#include "colony/Cat_Control.h"
#include "game/Autoplay.h"
#include "game/Game_Manager.h"
#include "support/Game_Scene_Fixture.h"

namespace {

class AutoplayVirus : public Game_Scene_Fixture {};

TEST_F(AutoplayVirus, EachCatInSightGetsItsTenTapsInRosterOrderOneEveryFifthOfASecond) {
    boot();
    std::vector<Cat_Control*> cats = Game_Manager::Instance()->All_Cat;
    ASSERT_GE(cats.size(), 3u);
    for (Cat_Control* cat : {cats[0], cats[1], cats[2]}) cat->Get_Virus();
    cats[0]->trans_Modle->set_active(false);  // lying in the rest room, out of a player's reach
    engine->scene().create("Autoplay").add<Autoplay>();
    run_game_seconds(9 * Autoplay_Virus::tap_seconds + 0.05);
    EXPECT_FALSE(cats[1]->Had_Virus) << "ten taps, the first at once";
    EXPECT_TRUE(cats[2]->Had_Virus);
    EXPECT_EQ(cats[2]->Virus_Count, Cat_Control::virus_taps) << "the next cat waits its turn";
    run_game_seconds(10 * Autoplay_Virus::tap_seconds);
    EXPECT_FALSE(cats[2]->Had_Virus);
    EXPECT_TRUE(cats[0]->Had_Virus);
    EXPECT_EQ(cats[0]->Virus_Count, Cat_Control::virus_taps);
}

}  // namespace
