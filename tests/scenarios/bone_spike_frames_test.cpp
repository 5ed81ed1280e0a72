// The bone spikes' clocks are walked every frame by every spiked fighter: once
// warmed up, those frames allocate nothing.
#include <gtest/gtest.h>

#include "battle/Skill_Passive.h"
#include "platform/allocation_counter.h"
#include "scenarios/battle/Skill_Fixture.h"

namespace {

class Bone_Spike_Frames : public Skill_Fixture {};

TEST_F(Bone_Spike_Frames, TheClocksAllocateNothingPerFrame) {
    Set_Up({Enemy_Type::人形, Enemy_Type::人形}, {{Gene_Name::骨刺}});
    Hold_All();
    Place(Cat(0), {0, -3, 0});
    Place(Enemy(0), {0.6f, -3, 0});
    Place(Enemy(1), {-0.6f, -3, 0});
    Begin();
    run_game_seconds(2);
    auto& spikes = Skill_Of<Skill_Bone_attack>(Cat(0));
    ASSERT_FALSE(spikes.contain_character.empty());
    const long long before = test_support::allocation_count();
    for (int i = 0; i < 10; ++i) spikes.update();
    EXPECT_EQ(test_support::allocation_count(), before);
}

}  // namespace
