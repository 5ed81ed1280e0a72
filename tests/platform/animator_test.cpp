/*
 * Checks how an Animator turns advancing time into state changes, named events and end notices.
 * The fixture adds one Animator with four states to a fresh scene and records what on_event and
 * on_state_end report. Some tests call advance directly with exact times; others step the engine,
 * which also brings in time scale, speed and the enabled flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/log.h"

using namespace platform;

namespace {

constexpr float frame = 1.0f / 60;

std::vector<Animation_State> combatant_states() {
    // Attack_1 lists its events as 0.5, 0.3 and 1, so firing them in time order can't come from
    // the order of the list.
    return {
        {"idle", 1, true, {}},
        {"walk", 0.5f, true, {{0, "step_left"}, {0.25f, "step_right"}}},
        {"Attack_1", 1, false, {{0.5f, "second"}, {0.3f, "attack_anim_event"}, {1, "last"}}},
        {"Dead", 0.6f, false, {{0.6f, "Dead_anim_event"}}},
    };
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        animator = &engine.scene().create("model").add<Animator>(combatant_states());
        animator->on_event = [this](const std::string& e) { events.push_back(e); };
        animator->on_state_end = [this](const std::string& s) { ends.push_back(s); };
    }
    using Names = std::vector<std::string>;
    Engine engine;
    Animator* animator = nullptr;
    Names events, ends;
};

TEST_F(AnimatorTest, LongFrameFiresEachCrossedEventOnceInTimeOrder) {
    animator->play("Attack_1");
    animator->advance(0.2f);
    EXPECT_TRUE(events.empty());
    // Time goes from 0.2 to 0.6 and crosses 0.3 and 0.5 in one call.
    animator->advance(0.4f);
    EXPECT_EQ(events, (Names{"attack_anim_event", "second"}));
    animator->advance(0.1f);
    EXPECT_EQ(events.size(), 2u);
    // 0.7 + 0.5 overshoots the length of 1; the state stops at its end instead of wrapping.
    animator->advance(0.5f);
    EXPECT_EQ(events, (Names{"attack_anim_event", "second", "last"}));
    EXPECT_EQ(ends, (Names{"Attack_1"}));
    EXPECT_FALSE(animator->is_playing());
    EXPECT_FLOAT_EQ(animator->normalized_time(), 1);
    animator->advance(5);
    EXPECT_EQ(events.size(), 3u) << "a finished state fires nothing more";
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(AnimatorTest, EventOnAFrameBoundaryFiresOnce) {
    animator->play("Attack_1");
    animator->advance(0.3f);
    animator->advance(0.1f);
    EXPECT_EQ(events, (Names{"attack_anim_event"}));
}

TEST_F(AnimatorTest, LoopingStateFiresAgainEachPass) {
    animator->play("walk");
    // Sixty frames make 1 s, two passes of 0.5. The step_left due at exactly 1 s opens the third
    // pass and isn't fired yet.
    for (int i = 0; i < 60; ++i) animator->advance(frame);
    EXPECT_EQ(events, (Names{"step_left", "step_right", "step_left", "step_right"}));
    EXPECT_TRUE(animator->is_playing());
    EXPECT_TRUE(ends.empty());

    events.clear();
    // Playing the current state again rewinds it; otherwise normalized_time would go on from 2 to
    // 4.
    animator->play("walk");
    animator->advance(1.0f);
    EXPECT_EQ(events, (Names{"step_left", "step_right", "step_left", "step_right"})) << "one frame, two passes";
    EXPECT_FLOAT_EQ(animator->normalized_time(), 2);
}

struct Clock_Case {
    float time_scale;
    float speed;
    float normalized;  // of the looping idle state, after 30 frames of 1/60
};

TEST_F(AnimatorTest, AdvancesWithScaledFrameTimeTimesSpeed) {
    // The expected value is 0.5 s times scale times speed over a length of 1, for example 0.5 * 2
    // * 0.5 = 0.5 in the last case. It holds only because play rewinds idle for each case.
    const Clock_Case cases[] = {{1, 1, 0.5f}, {2, 1, 1}, {0, 1, 0}, {1, 0, 0}, {1, 2, 1}, {2, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.time_scale << " speed " << c.speed);
        engine.set_time_scale(c.time_scale);
        animator->speed = c.speed;
        animator->play("idle");
        for (int i = 0; i < 30; ++i) engine.step(frame);
        EXPECT_NEAR(animator->normalized_time(), c.normalized, 1e-4f);
    }
}

TEST_F(AnimatorTest, SpeedZeroAndDisabledFreeze) {
    animator->play("Attack_1");
    animator->speed = 0;
    for (int i = 0; i < 120; ++i) engine.step(frame);
    EXPECT_EQ(animator->normalized_time(), 0);
    EXPECT_TRUE(events.empty());
    animator->speed = 1;
    animator->enabled = false;
    for (int i = 0; i < 120; ++i) engine.step(frame);
    EXPECT_TRUE(events.empty());
    animator->enabled = true;
    for (int i = 0; i < 60; ++i) engine.step(frame);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimatorTest, ListenerThatSwitchesStateStopsTheOldStatesEvents) {
    animator->on_event = [this](const std::string& e) {
        events.push_back(e);
        if (e == "attack_anim_event") animator->play("Dead", 0.1f);
    };
    animator->play("Attack_1");
    // The listener switches at 0.3, so the events at 0.5 and 1 are dropped, Attack_1 reports no
    // end, and the rest of the 2 s isn't passed on to Dead, whose event at 0.6 stays silent.
    animator->advance(2);
    EXPECT_EQ(events, (Names{"attack_anim_event"}));
    EXPECT_EQ(animator->state_name(), "Dead");
    EXPECT_TRUE(ends.empty());
    animator->advance(0.6f);
    EXPECT_EQ(events, (Names{"attack_anim_event", "Dead_anim_event"}));
    EXPECT_EQ(ends, (Names{"Dead"}));
}

TEST_F(AnimatorTest, PlayStartsAtTheOffsetWithACrossFadeWeight) {
    animator->play("walk");
    // Fades over 0.2 s and starts halfway through idle, so 0.1 s later the weight is 0.1 / 0.2 =
    // 0.5.
    animator->play("idle", 0.2f, 0.5f);
    EXPECT_FLOAT_EQ(animator->normalized_time(), 0.5f);
    EXPECT_EQ(animator->cross_fade_weight(), 0);
    EXPECT_EQ(animator->previous_state_name(), "walk");
    animator->advance(0.1f);
    EXPECT_NEAR(animator->cross_fade_weight(), 0.5f, 1e-5f);
    animator->advance(0.1f);
    EXPECT_EQ(animator->cross_fade_weight(), 1);
    EXPECT_EQ(animator->previous_state_name(), "");
    animator->play("walk", 0, 1);
    EXPECT_EQ(animator->normalized_time(), 0) << "the end of a loop is its start";
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    set_log_to_stderr(false);
    int warnings = 0;
    const int listener = add_log_listener([&](const std::string&, const std::string&, Log_Type type) {
        if (type == Log_Type::warning) ++warnings;
    });
    animator->play("walk");
    animator->play("Fly");
    // The listener holds a reference to the local counter and has to go before the test returns.
    remove_log_listener(listener);
    set_log_to_stderr(true);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(animator->state_name(), "walk");
    EXPECT_TRUE(animator->is_playing());
}

TEST_F(AnimatorTest, FirstStatePlaysByDefaultUnlessSomethingWasPlayed) {
    engine.step(frame);
    EXPECT_EQ(animator->state_name(), "idle");
    auto& other = engine.scene().create("other").add<Animator>(combatant_states());
    // Played before its first step, so the default start must not replace it.
    other.play("walk");
    engine.step(frame);
    EXPECT_EQ(other.state_name(), "walk");
}

}  // namespace
