#include <gtest/gtest.h>

#include "colony/Storage_Manager.h"
#include "game/Invariant_Check.h"
#include "platform/checks.h"
#include "support/Game_Scene_Fixture.h"

namespace {

class InvariantCheck : public Game_Scene_Fixture {};

// A unit removed behind storage's back is caught on the very next frame, named,
// and the run stops; the real colony before it breaks no rule.
TEST_F(InvariantCheck, AUnitRemovedBehindStoragesBackIsCaughtOnItsFrame) {
    if constexpr (!platform::checking_build) GTEST_SKIP() << "only the checking build keeps the ledger";
    Log_Capture log;
    boot();
    run_game_seconds(30);
    ASSERT_TRUE(log.errors().empty()) << log.errors().front();
    ASSERT_FALSE(engine->quit_requested());

    Storage_Manager& stock = *Storage_Manager::Instance();
    auto unit = std::find_if(stock.Had_Material_Count.begin(), stock.Had_Material_Count.end(),
                             [](const auto& entry) { return entry.second > 0; });
    ASSERT_NE(unit, stock.Had_Material_Count.end());
    --unit->second;
    engine->step(platform::headless::frame_time);

    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("invariant broken at frame "), std::string::npos) << log.errors()[0];
    EXPECT_NE(log.errors()[0].find("stock changes only through storage"), std::string::npos) << log.errors()[0];
    EXPECT_TRUE(engine->quit_requested());
    EXPECT_TRUE(Invariant_Check::Broken());
}

}  // namespace
