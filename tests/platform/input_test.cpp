#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"

using namespace platform;

namespace {

// What a behaviour sees of the input, frame by frame.
struct Sample {
    // The order of the fields matters: both the sampler and the expected rows fill them by
    // position.
    bool down, up, held, key_down, key_held;
    float wheel;
    friend bool operator==(const Sample&, const Sample&) = default;
};

// Update runs once in each step, so row n of the record belongs to step n.
struct Sampler : Behaviour {
    std::vector<Sample> seen;
    void update() override {
        const Input& in = scene().engine().input();
        seen.push_back({in.pointer_down(), in.pointer_up(), in.pointer_held(), in.key_down(Key::escape),
                        in.key_held(Key::escape), in.axis("Mouse ScrollWheel")});
    }
};

}  // namespace

TEST(InputTest, ThisFrameFlagsLastExactlyOneStep) {
    Engine engine;
    auto& sampler = engine.scene().create("sampler").add<Sampler>();
    Input& input = engine.input();

    input.press_pointer();
    input.press_key(Key::escape);
    // Two notches read as 0.2 on the wheel axis, so one notch is worth 0.1; the single notch back
    // later reads -0.1.
    input.scroll(2 * Input::scroll_per_notch);
    engine.step(0.1f);
    engine.step(0.1f);  // nothing new: held stays, the rest is gone
    input.press_pointer();  // already held: no second down
    input.release_pointer();
    input.release_key(Key::escape);
    input.scroll(-Input::scroll_per_notch);
    engine.step(0.1f);
    // Both calls come before the step, so down and up are true together while held is already
    // false.
    input.press_pointer();  // a quick click inside one frame
    input.release_pointer();
    engine.step(0.1f);
    input.release_pointer();  // not held: no up
    engine.step(0.1f);

    const std::vector<Sample> expected = {
        {true, false, true, true, true, 0.2f},
        {false, false, true, false, true, 0},
        {false, true, false, false, false, -0.1f},
        {true, true, false, false, false, 0},
        {false, false, false, false, false, 0},
    };
    // Comparing whole vectors also checks that five steps gave exactly five samples.
    EXPECT_EQ(sampler.seen, expected);
}

// A stand-in player presses from its update, after the behaviours made before it
// have run: the press reaches every behaviour in the next frame, once.
struct Presser : Behaviour {
    int frame = 0;
    void update() override {
        Input& in = scene().engine().input();
        if (frame == 0) in.press_pointer();
        if (frame == 1) in.release_pointer();
        ++frame;
    }
};

TEST(InputTest, APressFedDuringAStepCountsInTheNextForEveryBehaviour) {
    Engine engine;
    auto& before = engine.scene().create("before").add<Sampler>();
    engine.scene().create("presser").add<Presser>();
    auto& after = engine.scene().create("after").add<Sampler>();
    for (int i = 0; i < 4; ++i) engine.step(0.1f);

    const std::vector<Sample> expected = {
        {false, false, false, false, false, 0},
        {true, false, true, false, false, 0},
        {false, true, false, false, false, 0},
        {false, false, false, false, false, 0},
    };
    EXPECT_EQ(before.seen, expected);
    // The one made after the presser sees the held state change at once, the press and release a frame on.
    ASSERT_EQ(after.seen.size(), 4u);
    for (size_t i = 0; i < after.seen.size(); ++i) {
        EXPECT_EQ(after.seen[i].down, expected[i].down) << "frame " << i;
        EXPECT_EQ(after.seen[i].up, expected[i].up) << "frame " << i;
    }
}

TEST(InputTest, PointerAndUnknownNamesAreHarmless) {
    Input input;
    input.move_pointer({12, 34});
    input.scroll(0.1f);
    EXPECT_EQ(input.pointer_position(), (Vec2{12, 34}));
    EXPECT_EQ(input.axis("Horizontal"), 0);
    // Key::count is not a real key, so pressing it must leave no held state behind.
    input.press_key(Key::count);
    EXPECT_FALSE(input.key_held(Key::count));
    input.begin_frame();
    EXPECT_EQ(input.pointer_position(), (Vec2{12, 34})) << "the pointer stays where it was";
    EXPECT_EQ(input.scroll_wheel(), 0);
}
