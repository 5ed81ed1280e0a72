#include <gtest/gtest.h>

#include <functional>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "game/Autoplay.h"
#include "game/Game_Manager.h"
#include "game/Invariant_Check.h"
#include "platform/checks.h"
#include "rooms/Creat_Room.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/reserch_Room.h"
#include "support/Game_Scene_Fixture.h"

namespace {

class InvariantCheck : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        if constexpr (!platform::checking_build) GTEST_SKIP() << "only the checking build checks its bookkeeping";
        Game_Scene_Fixture::SetUp();
        Invariant_Check::count_units = true;
    }

    // The real colony, played by the stand-in player, breaks no rule.
    void Play_Cleanly(double seconds) {
        boot();
        engine->scene().create("Autoplay").add<Autoplay>();
        run_game_seconds(seconds);
        ASSERT_TRUE(log.errors().empty()) << log.errors().front();
        ASSERT_FALSE(engine->quit_requested());
    }

    // The one line a fault behind the bookkeeping's back gives, on its own frame.
    void Expect_Caught(const char* rule) {
        engine->step(platform::headless::frame_time);
        ASSERT_EQ(log.errors().size(), 1u) << (log.errors().empty() ? "" : log.errors().back());
        EXPECT_NE(log.errors()[0].find("invariant broken at frame "), std::string::npos) << log.errors()[0];
        EXPECT_NE(log.errors()[0].find(rule), std::string::npos) << log.errors()[0];
        EXPECT_TRUE(engine->quit_requested());
        EXPECT_TRUE(Invariant_Check::Broken());
    }

    Log_Capture log;
};

// Each unit removed or added where no production, consumption, reward or loss was
// noted is caught on the frame it happens, wherever it was.
TEST_F(InvariantCheck, AUnitChangedBehindTheLedgersBackIsCaughtOnItsFrame) {
    struct Case {
        const char* place;
        std::function<bool()> tamper;  // false when the colony had no unit there to tamper with
    };
    const Case cases[] = {
        {"storage",
         [] {
             auto& counts = Storage_Manager::Instance()->Had_Material_Count;
             auto unit = std::find_if(counts.begin(), counts.end(), [](const auto& e) { return e.second > 0; });
             if (unit == counts.end()) return false;
             --unit->second;
             return true;
         }},
        {"a hauler's paws",
         [] {
             for (Cat_Control* cat : Game_Manager::Instance()->All_Cat)
                 if (cat->Contain_Material_Item.size() > 0) {
                     cat->Contain_Material_Item.pop_back();
                     return true;
                 }
             return false;
         }},
        {"a room's shelf",
         [] {
             auto* room = Room_Manager::Instance()->Get_Room<Creat_Room>(Room_name::自动生产);
             if (!room || !room->storage) return false;
             room->storage->Material_list.push_back(room->verager_data);
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        TearDown();
        SetUp();
        log.lines.clear();
        Play_Cleanly(20);
        bool tampered = false;
        for (int tries = 0; tries < 6000 && !tampered; ++tries) {
            tampered = c.tamper();
            if (!tampered) engine->step(platform::headless::frame_time);
        }
        ASSERT_TRUE(tampered) << "no unit there to take";
        ASSERT_TRUE(log.errors().empty()) << log.errors().front();
        Expect_Caught("every unit accounted for once");
    }
}

// Half an hour of the real colony, its rooms making, using and hatching, keeps every rule.
TEST_F(InvariantCheck, APlayedColonyKeepsEveryRule) {
    Play_Cleanly(30 * 60);
    const Storage_Manager& stock = *Storage_Manager::Instance();
    EXPECT_GT(stock.Units_Held(), 0);
}

// A cat dissolved in the lab leaves a gene egg in storage: a production the ledger notes.
TEST_F(InvariantCheck, ADissolvedCatsGeneEggIsNoted) {
    Play_Cleanly(5);
    auto* lab = Room_Manager::Instance()->Get_Room<reserch_Room>(Room_name::实验室);
    ASSERT_NE(lab, nullptr);
    const int64_t before = Storage_Manager::Instance()->Units_Held();
    ASSERT_TRUE(lab->Dissolve(*Game_Manager::Instance()->All_Cat.front()));
    run_game_seconds(1);
    EXPECT_EQ(Storage_Manager::Instance()->Units_Held(), before + 1);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// An egg laid on the floor and, behind the bookkeeping's back, also put in a cat's paws.
TEST_F(InvariantCheck, AnEggInTwoPlacesIsCaught) {
    Play_Cleanly(5);
    Game_Manager& game = *Game_Manager::Instance();
    game.Spawn_abanden_Item_tast(Material_type::卵, {0, 0, 0});
    engine->step(platform::headless::frame_time);
    ASSERT_TRUE(log.errors().empty()) << log.errors().front();
    const Task_Manager& tasks = *Task_Manager::Instance();
    ASSERT_FALSE(tasks.All_Abanden_Item.empty());
    game.All_Cat.front()->Contain_Material_Item.push_back(tasks.All_Abanden_Item.back()->Data);
    engine->step(platform::headless::frame_time);
    const auto errors = log.errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("every egg in one place") != std::string::npos && line.find("the floor") != std::string::npos;
    })) << (errors.empty() ? "no error line" : errors.front());
}

}  // namespace
