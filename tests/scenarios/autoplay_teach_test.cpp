// The stand-in player's training decision on the real colony.
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "data/Game_Tables.h"
#include "game/Autoplay_Teach.h"
#include "game/Game_Manager.h"
#include "rooms/Room_Manager.h"
#include "rooms/Teach_Room.h"
#include "support/Game_Scene_Fixture.h"

namespace {

class AutoplayTeach : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        room = Room_Manager::Instance()->Get_Room<Teach_Room>(Room_name::训练室);
        ASSERT_TRUE(room);
        // A copy of the roster, so the indices used below stay put.
        cats = Game_Manager::Instance()->All_Cat;
        ASSERT_GE(cats.size(), 3u);
        // Work handed out at boot is cancelled, so the choice of teacher and pupil rests on level
        // and life left, not on who happens to be busy.
        for (Cat_Control* cat : cats) cat->Cancle_Cur_Work(false);
    }
    void Cans(Material_type kind, int count) {
        Storage_Manager::Instance()->Set_New_Material(game_tables().material.Get_Material_data(kind), count);
    }
    Teach_Room* room = nullptr;
    std::vector<Cat_Control*> cats;
};

TEST_F(AutoplayTeach, TheMostExperiencedIdleCatTeachesAndTheYoungestLearnsWhileCansLast) {
    Cans(Material_type::素罐头, 0);
    Autoplay_Teach();
    EXPECT_FALSE(room->Teach_Cat) << "no cans: nobody is sent to class";

    // The expected teacher is third in the roster and the expected pupil second, so simply taking
    // the cats in order would fail.
    cats[2]->Data.Cur_lv = 5;
    cats[1]->Data.life_length_Base.Value_add = 20;  // more life left than the others
    Cans(Material_type::肉罐头, 2);
    // Both kinds are in stock, so the choice of can is a real one.
    Cans(Material_type::素罐头, 3);
    Autoplay_Teach();
    EXPECT_EQ(room->Teach_Cat.get(), cats[2]);
    EXPECT_EQ(room->lesson.seats[0].Cur_Cat.get(), cats[1]);
    EXPECT_EQ(room->lesson.seats[0].Cur_type, Material_type::素罐头) << "the cheapest can first";

    const float before = cats[1]->Data.Cur_Exp;
    run_game_seconds(60);
    // Rising experience shows that the lesson runs, not just that the seats are filled.
    EXPECT_GT(cats[1]->Data.Cur_Exp, before);
    Autoplay_Teach();
    EXPECT_EQ(room->Teach_Cat.get(), cats[2]) << "a staffed room is left as it is";
    EXPECT_EQ(room->lesson.seats[0].Cur_Cat.get(), cats[1]);
}

}  // namespace
