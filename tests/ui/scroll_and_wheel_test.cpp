// The list scroller and the colour wheel of the design page.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/random.h"
#include "art/ui_art.h"
#include "ui/Color_Patter.h"
#include "ui/Color_Wheel.h"
#include "ui/Scroll_Hide.h"

namespace {

// A bar value of 1 is the top of the list and 0 its end, with four rows in view. Ten rows leave
// six hidden, so value 0 starts at row 6 and value 0.5 at row 3; up to four rows start at row 0
// whatever the value.
TEST(ScrollHideTest, ShortListsStartAtTheTopAndLongOnesReachTheirEnd) {
    const struct {
        int rows;
        float value;
        int first;
    } cases[] = {{0, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {5, 1, 0}, {5, 0, 1}, {10, 1, 0}, {10, 0, 6}, {10, 0.5f, 3}};
    platform::Engine engine;
    engine.register_scene("s", [](platform::Scene&) {});
    engine.load_scene_now("s");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        auto& scroller = engine.scene().create("list").add<Scroll_Hide>();
        // Starting from zero makes the check below fail if the scroller never reports a step.
        float step = 0;
        // The callback is set before Inite_scroll because the step is learnt only through it.
        scroller.update_selecton_list = [&](float, float s) { step = s; };
        scroller.Inite_scroll(c.rows);
        // Lists of four rows or fewer hide nothing. A step of one over the hidden rows would be
        // infinite for four rows and negative for three, so those counts need a value of their
        // own.
        EXPECT_TRUE(std::isfinite(step) && step > 0) << "step " << step;
        EXPECT_EQ(Scroll_Hide::First_Shown_Row(c.value, step, c.rows), c.first);
    }
}

TEST(ScrollHideTest, TheWheelMovesTheBarOneStepAndAShortListToItsEnds) {
    platform::Engine engine;
    engine.register_scene("s", [](platform::Scene&) {});
    engine.load_scene_now("s");
    auto& object = engine.scene().create("list");
    auto& bar = object.add<platform::Scrollbar>();
    auto& scroller = object.add<Scroll_Hide>();
    scroller.bar = &bar;
    std::vector<float> heard;
    scroller.update_selecton_list = [&](float value, float) { heard.push_back(value); };
    engine.step(0);
    scroller.Inite_scroll(3);
    // Three rows all fit, yet one notch down still has to take the bar to its end at 0.
    engine.input().scroll(-platform::Input::scroll_per_notch);
    engine.step(0.016f);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    EXPECT_EQ(heard.back(), 0);
    // Eight rows hide four, so a step is a quarter: one notch up from 0 gives 0.25.
    scroller.UPdate_Scorll_bar(8);
    engine.input().scroll(platform::Input::scroll_per_notch);
    engine.step(0.016f);
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
}

TEST(ColorWheelTest, HuesAtTheirAngles) {
    // The floor is the least any channel may have and the brightness scales the result. At 90
    // degrees the hue is halfway from yellow at 60 to green at 120, so red has dropped to 0.5; a
    // floor of 1 lifts every channel to white.
    const struct {
        float angle, floor, brightness;
        platform::Color colour;
    } cases[] = {{0, 0, 1, {1, 0, 0, 1}},    {120, 0, 1, {0, 1, 0, 1}}, {240, 0, 1, {0, 0, 1, 1}},
                 {90, 0, 1, {0.5f, 1, 0, 1}}, {0, 1, 1, {1, 1, 1, 1}},   {0, 0, 0.5f, {0.5f, 0, 0, 1}}};
    for (const auto& c : cases) {
        const platform::Color got = Color_Patter::Wheel_Color(c.angle, c.floor, c.brightness);
        EXPECT_EQ(got, c.colour) << c.angle << " " << c.floor << " " << c.brightness;
    }
    Color_Patter wheel;
    // Here y counts upwards, so this points straight down: -90 degrees, given as 270.
    wheel.Point_At({0, -1});
    EXPECT_FLOAT_EQ(wheel.Cur_angle, 270) << "below the centre counts from 360 down";
}

TEST(ColorWheelTest, PressingAndDraggingTheRingPicksTheHueUnderThePointer) {
    platform::Engine engine;
    engine.register_scene("s", [](platform::Scene&) {});
    engine.load_scene_now("s");
    auto& canvas = engine.scene().create("canvas").add<platform::Canvas>();
    canvas.reads_engine_input = false;
    Color_Patter patter;
    Color_Wheel& wheel = Color_Wheel::Build(canvas.object(), ui_at({0, 0}, {200, 200}, {100, 100}), patter);
    int heard = 0;
    // Counts announcements, so that a change made without a press would show.
    patter.color_change.add([&](platform::Color) { ++heard; });
    const platform::Vec2 centre{200, 200};

    canvas.pointer_down(centre + platform::Vec2{90, 0});
    EXPECT_TRUE(patter.pressed);
    EXPECT_EQ(patter.Cur_color, (platform::Color{1, 0, 0, 1})) << "right of the centre is red";
    canvas.pointer_drag(centre + platform::Vec2{0, -90});  // up on the screen
    EXPECT_FLOAT_EQ(patter.Cur_angle, 90);
    EXPECT_NEAR(wheel.marker->offset.y, -Color_Wheel::marker_radius * 100, 1e-3f) << "the marker follows up";
    canvas.pointer_drag(centre + platform::Vec2{-300, 300});  // past the ring, still pressed
    // Only the direction matters, not the distance. Left and down by equal amounts on the canvas
    // is 180 + 45 = 225 degrees.
    EXPECT_FLOAT_EQ(patter.Cur_angle, 225);
    EXPECT_EQ(wheel.swatch->color, patter.Cur_color);
    canvas.pointer_up(centre + platform::Vec2{-300, 300});
    EXPECT_FALSE(patter.pressed) << "released away from the wheel";
    const int changes = heard;
    canvas.pointer_drag(centre + platform::Vec2{90, 0});
    EXPECT_FLOAT_EQ(patter.Cur_angle, 225) << "no drag without a press";
    EXPECT_EQ(heard, changes);
    // The press and the two drags announce a colour each; the release and the drag after it add
    // nothing.
    EXPECT_EQ(changes, 3);
}

TEST(ColorWheelTest, TheRingShowsEachHueWhereItIsPicked) {
    // The ring is painted with the same function that picks the colour, which is what keeps
    // picture and pointer in agreement.
    const platform::Bitmap ring = art::paint_colour_wheel([](float a) { return Color_Patter::Wheel_Color(a, 0, 1); });
    // Twenty pixels in from the border, the samples fall on the painted ring and not on its rim.
    const int mid = ring.width / 2, edge = ring.width / 2 - 20;
    const struct {
        int x, y;
        // Bitmap rows count downwards, so 90 degrees is sampled above the middle, at mid - edge.
        float angle;
    } cases[] = {{mid + edge, mid, 0}, {mid, mid - edge, 90}, {mid - edge, mid, 180}, {mid, mid + edge, 270}};
    for (const auto& c : cases) {
        const platform::Color want = Color_Patter::Wheel_Color(c.angle, 0, 1);
        const platform::Rgba8 got = ring.at(c.x, c.y);
        EXPECT_NEAR(got.r / 255.0f, want.r, 0.05f) << c.angle;
        EXPECT_NEAR(got.g / 255.0f, want.g, 0.05f) << c.angle;
        EXPECT_NEAR(got.b / 255.0f, want.b, 0.05f) << c.angle;
    }
    EXPECT_EQ(ring.at(mid, mid).a, 0) << "the middle is left for the swatch";
}

TEST(ColorWheelTest, ARandomColourIsNeverWashedOut) {
    Color_Patter wheel;
    int heard = 0;
    wheel.color_change.add([&](platform::Color) { ++heard; });
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        platform::random().seed(seed);
        wheel.Random_Color();
        const platform::Color c = wheel.Cur_color;
        // A spread of 1 needs one channel at full and another at zero, which rules out greys, pale
        // tints and dark shades.
        const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
        EXPECT_FLOAT_EQ(spread, 1) << "seed " << seed;
    }
    EXPECT_EQ(heard, 50);
}

}  // namespace
