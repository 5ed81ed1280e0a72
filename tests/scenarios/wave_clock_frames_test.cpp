// A wave walks its clocks every frame of its flight: once it has met its opponents,
// those frames allocate nothing.
#include <gtest/gtest.h>

#include "battle/Slow_Item.h"
#include "platform/allocation_counter.h"
#include "scenarios/battle/Skill_Fixture.h"

namespace {

class Wave_Clock_Frames : public Skill_Fixture {};

TEST_F(Wave_Clock_Frames, TheClocksAllocateNothingPerFrame) {
    Set_Up({Enemy_Type::菜汪, Enemy_Type::菜汪, Enemy_Type::菜汪}, {{}});
    Hold_All();
    Place(Cat(0), {-6, -3, 0});
    for (size_t i = 0; i < 3; ++i) Place(Enemy(i), {0, -3.2f + 0.2f * static_cast<float>(i), 0});
    Begin();
    Slow_Item& wave = spawner->Spawn_Slow_Item(director->Filed_root, director->Filed_root->local_to_world({-0.3f, -3, 0}));
    wave.enemy_tag = "Enemy";
    wave.Inite_item(nullptr, director->Filed_root->local_to_world({6, -3, 0}), 20);
    Step();
    ASSERT_EQ(wave.Contain_list.size(), 3u);
    const long long before = test_support::allocation_count();
    for (int i = 0; i < 10; ++i) wave.update();
    EXPECT_EQ(test_support::allocation_count(), before);
    EXPECT_EQ(wave.Contain_list.size(), 3u);
}

}  // namespace
