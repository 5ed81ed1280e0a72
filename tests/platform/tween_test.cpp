/*
 * Runs tweens through a real engine, one fixed frame at a time, and checks where values end, when
 * callbacks fire and when tweens stop. The fixture owns the engine, and each test starts tweens on
 * objects or plain values of its scene and then steps a counted number of frames. Durations are
 * chosen as whole numbers of frames, so end values can be compared exactly. A separate test at the
 * end checks the easing curves without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/tween.h"

using namespace platform;

namespace {

// At this step a tween of 1 second lasts 60 frames, 0.5 s lasts 30 and 0.1 s lasts 6.
constexpr float frame = 1.0f / 60;

struct Tinted : Behaviour {
    Color color{1, 1, 1, 1};
};

class TweenTest : public ::testing::Test {
protected:
    Scene& scene() { return engine.scene(); }
    // Asks the engine on each call, so that after a scene change the tests get the current scene's
    // runner and not a stale reference.
    Tween_Runner& tweens() { return engine.scene().tweens(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(frame);
    }
    Engine engine;
};

struct Move_Case {
    const char* name;
    float time_scale;
    bool unscaled;
    bool local;
    int frames;  // -1: never within 600 frames
};

TEST_F(TweenTest, MoveEndsExactlyOnItsTargetOnTheRightClock) {
    const Move_Case cases[] = {
        {"world at 1", 1, false, false, 60},    {"local at 1", 1, false, true, 60},
        {"world at 2", 2, false, false, 30},    {"world at 0", 0, false, false, -1},
        {"unscaled at 0", 0, true, false, 60},  {"unscaled at 2", 2, true, true, 60},
    };
    // Values like 0.1 and 1.3 have no exact binary form, so a sum of small steps could miss the
    // target by a rounding error. The exact comparison below would show that.
    const Vec3 start{0.1f, 0.2f, 0}, target{1.3f, -2.7f, 0.7f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.set_time_scale(c.time_scale);
        auto& object = scene().create("mover");
        object.local_position = start;
        int completions = 0;
        // The mover has no parent, so world and local positions coincide and both kinds of move
        // can be checked through local_position.
        Tween t = c.local ? tweens().move_local(object, target, 1) : tweens().move(object, target, 1);
        t.set_unscaled(c.unscaled).on_complete([&] { ++completions; });
        int frames = -1;
        // The cap ends the case at time scale 0, where the tween stays active. At scale 2 each
        // frame advances it by 2/60 s, so 1 s is done after 30 frames, unless the tween is
        // unscaled.
        for (int i = 1; i <= 600 && frames < 0; ++i) {
            engine.step(frame);
            if (!t.is_active()) frames = i;
        }
        EXPECT_EQ(frames, c.frames);
        if (c.frames > 0) {
            EXPECT_EQ(object.local_position, target);
            EXPECT_EQ(completions, 1);
        } else {
            EXPECT_EQ(object.local_position, start);
            EXPECT_EQ(completions, 0);
        }
        scene().destroy(object);
        engine.step(frame);
    }
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnceAndKillStopsWhereItIs) {
    auto& object = scene().create("mover");
    int completions = 0;
    Tween t = tweens().move(object, {4, 0, 0}, 1).on_complete([&] { ++completions; });
    steps(10);
    t.complete();
    EXPECT_EQ(object.position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.is_active());
    // Completing a finished tween again, or stepping past its planned end, must not run the
    // callback a second time.
    t.complete();
    steps(60);
    EXPECT_EQ(completions, 1);

    // The object now stands at x = 4, so a tween to 0 stopped after 30 of its 60 frames must leave
    // x strictly between the two.
    Tween k = tweens().move(object, {0, 0, 0}, 1).on_complete([&] { ++completions; });
    steps(30);
    const Vec3 halfway = object.position();
    k.kill();
    steps(60);
    EXPECT_EQ(object.position(), halfway);
    EXPECT_GT(halfway.x, 0);
    EXPECT_LT(halfway.x, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(k.is_active());
}

TEST_F(TweenTest, StaleReferenceDoesNotReachTheTweenThatReusedItsRecord) {
    auto& object = scene().create("mover");
    Tween old = tweens().move(object, {1, 0, 0}, 0.1f);
    old.complete();
    // The earlier tween is already finished, so this one may take over its record. Calls through
    // the old reference must then do nothing, or this tween would stop or jump early.
    Tween fresh = tweens().move(object, {2, 0, 0}, 1);
    old.kill();
    old.complete();
    EXPECT_TRUE(fresh.is_active());
    steps(60);
    EXPECT_EQ(object.position(), (Vec3{2, 0, 0}));
}

TEST_F(TweenTest, PunchesSwingAwayAndReturnExactlyToTheStart) {
    auto& object = scene().create("button");
    object.local_position = {1, 2, 0};
    object.local_scale = {1.5f, 1.5f};
    object.local_rotation = 30;
    // Like the title screen's like button: rotation and scale together.
    tweens().punch_position(object, {0.5f, 0, 0}, 1, 10, 1);
    // All three punches run at once on different fields of one object. The last argument is the
    // elasticity: 1 for position and scale, 0 for rotation.
    tweens().punch_scale(object, {0.2f, 0.2f}, 1, 10, 1);
    tweens().punch_rotation(object, 15, 1, 10, 0);
    // Extremes are kept as offsets from the start values 1, 1.5 and 30. They begin at 0, so
    // min_rotation stays 0 unless the rotation drops below its start.
    float max_x = 0, min_x = 0, max_scale = 0, min_rotation = 0, max_rotation = 0;
    // Stops one frame short of the 60 that make up 1 second. The step after the loop is the last
    // one and must restore the start values exactly.
    for (int i = 0; i < 59; ++i) {
        engine.step(frame);
        max_x = std::max(max_x, object.local_position.x - 1);
        min_x = std::min(min_x, object.local_position.x - 1);
        max_scale = std::max(max_scale, object.local_scale.x - 1.5f);
        min_rotation = std::min(min_rotation, object.local_rotation - 30);
        max_rotation = std::max(max_rotation, object.local_rotation - 30);
    }
    EXPECT_GT(max_x, 0.3f);
    EXPECT_LE(max_x, 0.5f);
    EXPECT_LT(min_x, -0.2f) << "elasticity 1 swings back past the start";
    EXPECT_GT(max_scale, 0.1f);
    EXPECT_GT(max_rotation, 10);
    EXPECT_GE(min_rotation, 0) << "elasticity 0 never swings past the start";
    engine.step(frame);
    EXPECT_EQ(object.local_position, (Vec3{1, 2, 0}));
    EXPECT_EQ(object.local_scale, (Vec2{1.5f, 1.5f}));
    EXPECT_EQ(object.local_rotation, 30);
    EXPECT_EQ(tweens().active_count(), 0);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndReturnsToTheStart) {
    auto& button = scene().create("button");
    button.local_position = {3, 4, 5};
    // The food button's refusal: 0.3 s, strength 0.3, 10 vibrations, randomness 90.
    tweens().shake_position(button, 0.3f, 0.3f, 10, 90, true);
    float reach = 0;
    // 0.3 s is 18 frames: 17 are sampled here and the 18th, after the loop, brings the button
    // back.
    for (int i = 0; i < 17; ++i) {
        engine.step(frame);
        const Vec3 d = button.local_position - Vec3{3, 4, 5};
        EXPECT_EQ(d.z, 0);
        // The small margin covers rounding, since the offset comes from subtracting two larger
        // numbers.
        EXPECT_LE(std::abs(d.x), 0.3f + 1e-5f);
        EXPECT_LE(std::abs(d.y), 0.3f + 1e-5f);
        reach = std::max(reach, d.length());
    }
    // Without this, a shake that did not move at all would pass the limits above.
    EXPECT_GT(reach, 0.05f);
    engine.step(frame);
    EXPECT_EQ(button.local_position, (Vec3{3, 4, 5}));
}

TEST_F(TweenTest, ColourTweensAndFadesEndOnTheirValues) {
    auto& model = scene().create("model");
    auto& tint = model.add<Tinted>();
    Color outline{0.2f, 0.4f, 0.6f, 1};
    tweens().color(tint, tint.color, Color{0.5f, 0.5f, 0.5f, 1}, 0.6f).set_ease(Ease::linear);
    // The component is the owner that ties the tween to its lifetime, while the value being
    // changed is a local outside it.
    tweens().fade(tint, outline, 0, 0.5f);
    // 18 frames are 0.3 s, half of the linear 0.6 s tween, so red has gone from 1 halfway to 0.5
    // and reads 0.75.
    steps(18);
    EXPECT_NEAR(tint.color.r, 0.75f, 1e-4f);
    EXPECT_EQ(tint.color.a, 1);
    steps(18);
    EXPECT_EQ(tint.color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(outline, (Color{0.2f, 0.4f, 0.6f, 0})) << "a fade moves the alpha only";
}

TEST_F(TweenTest, FlashChainedInTheCallbackRunsToTheEndAndCompleteAllSettlesIt) {
    auto& model = scene().create("model");
    auto& tint = model.add<Tinted>();
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    auto flash = [&] {
        // The callback starts a second tween on the same value the first has just finished with,
        // so the runner must cope with new tweens while it is completing one.
        tweens().color(tint, tint.color, red, 0.1f).on_complete([&] { tweens().color(tint, tint.color, white, 0.1f); });
    };
    flash();
    // 0.1 s is 6 frames. The value must still be exactly red here, because the return tween has
    // not moved yet. The next 6 frames take it back to white.
    steps(6);
    EXPECT_EQ(tint.color, red);
    steps(6);
    EXPECT_EQ(tint.color, white);
    EXPECT_FALSE(tweens().is_tweening(&tint.color));

    flash();
    steps(2);
    // Called 2 frames into the first half. Finishing that tween runs its callback, which adds the
    // white one, so a single pass over the tweens known at the start would leave the value red.
    tweens().complete_all(&tint.color);
    EXPECT_EQ(tint.color, white) << "the return tween started by the callback was finished too";
    EXPECT_FALSE(tweens().is_tweening(&tint.color));
}

TEST_F(TweenTest, DestroyedOwnerStopsItsTweensSilently) {
    auto& model = scene().create("model");
    auto& tint = model.add<Tinted>();
    // Lives outside the destroyed object, so it can still be read afterwards and shows whether a
    // tween goes on writing.
    Color elsewhere{1, 1, 1, 1};
    int completions = 0;
    Tween on_colour = tweens().color(tint, elsewhere, Color{0, 0, 0, 1}, 1).on_complete([&] { ++completions; });
    Tween on_move = tweens().move(model, {5, 5, 0}, 1).on_complete([&] { ++completions; });
    steps(10);
    const Color before = elsewhere;
    scene().destroy(model);
    // Checked before the next step: the tween counts as stopped as soon as its owner is destroyed.
    EXPECT_FALSE(on_colour.is_active());
    // Even an explicit complete() must not run the callback once the owner is gone.
    on_move.complete();
    // Longer than the 50 frames the tweens had left, so a surviving one would have finished and
    // been counted.
    steps(70);
    EXPECT_EQ(elsewhere, before);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens().active_count(), 0);
}

TEST_F(TweenTest, ValueTweenReadsOnceAndWritesEveryFrame) {
    auto& owner = scene().create("owner");
    float volume = 0.2f;
    int reads = 0;
    // Takes a getter, a setter, the end value and the duration. The getter supplies the start
    // value once. Reading it again each frame would pick up the tween's own output.
    tweens().value(
        owner, [&] { ++reads; return volume; }, [&](float v) { volume = v; }, 1, 0.5f);
    steps(15);
    EXPECT_GT(volume, 0.2f);
    EXPECT_LT(volume, 1);
    steps(15);
    EXPECT_EQ(volume, 1);
    EXPECT_EQ(reads, 1);
}

TEST_F(TweenTest, TweenCreatedDuringAFrameFirstMovesInTheNext) {
    struct Mover : Behaviour {
        bool made = false;
        void update() override {
            if (made) return;
            made = true;
            // Two frames long and linear, so x reads 0 after the frame that creates it, then 0.5,
            // then 1.
            scene().tweens().move_local(object(), {1, 0, 0}, 2 * frame).set_ease(Ease::linear);
        }
    };
    auto& object = scene().create("mover");
    object.add<Mover>();
    engine.step(frame);
    EXPECT_EQ(object.local_position.x, 0);
    engine.step(frame);
    EXPECT_NEAR(object.local_position.x, 0.5f, 1e-5f);
    engine.step(frame);
    EXPECT_EQ(object.local_position.x, 1);
}

TEST_F(TweenTest, KeptObjectsTweensGoOnInTheNextScene) {
    engine.register_scene("next", [](Scene&) {});
    auto& kept = scene().create("kept");
    engine.keep_across_scenes(kept);
    // Not kept, so its tween must go with the old scene. That leaves one active tween and one
    // completion instead of two.
    auto& left = scene().create("left");
    int completions = 0;
    tweens().move(kept, {2, 0, 0}, 0.5f).on_complete([&] { ++completions; });
    tweens().move(left, {2, 0, 0}, 0.5f).on_complete([&] { ++completions; });
    engine.step(frame);
    engine.load_scene("next");
    // The scene's name is checked after this step, which follows the load request.
    engine.step(frame);
    ASSERT_EQ(scene().name(), "next");
    EXPECT_EQ(tweens().active_count(), 1);
    steps(30);
    EXPECT_EQ(kept.position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST(EaseTest, CurvesStartAndEndOnTheirValues) {
    const Ease all[] = {Ease::linear,     Ease::in_quad,   Ease::out_quad,    Ease::in_out_quad, Ease::in_cubic,
                        Ease::out_cubic,  Ease::in_out_cubic, Ease::in_sine,  Ease::out_sine,    Ease::in_out_sine,
                        Ease::in_back,    Ease::out_back,  Ease::in_out_back};
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        // A small tolerance is used because some curves, such as the sine ones, are computed with
        // rounding.
        EXPECT_NEAR(ease(e, 0), 0, 1e-6f);
        EXPECT_NEAR(ease(e, 1), 1, 1e-6f);
        EXPECT_NEAR(ease(e, -1), 0, 1e-6f) << "progress is clamped";
        EXPECT_NEAR(ease(e, 2), 1, 1e-6f);
    }
    EXPECT_GT(ease(Ease::out_back, 0.7f), 1) << "out back overshoots";
    EXPECT_LT(ease(Ease::in_back, 0.2f), 0);
    EXPECT_GT(ease(Ease::out_quad, 0.5f), 0.5f);
    EXPECT_LT(ease(Ease::in_quad, 0.5f), 0.5f);
    EXPECT_NEAR(ease(Ease::in_out_cubic, 0.5f), 0.5f, 1e-6f);
}

}  // namespace
