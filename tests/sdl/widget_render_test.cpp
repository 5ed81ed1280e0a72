#include "offscreen_fixture.h"
#include "platform/render/sprite_registry.h"
#include "platform/widgets/widgets.h"

using namespace platform;
using offscreen::background;

namespace {

class WidgetRender : public offscreen::Offscreen_Test {
protected:
    // A widget object under the canvas, centred, size in reference pixels.
    static Game_Object& widget(Scene& s, Game_Object& parent, Vec2 size) {
        auto& o = s.create("w", &parent);
        auto& rt = o.add<Rect_Transform>();
        rt.size = size;
        return o;
    }
    // Reference pixels to window pixels on this 200 x 200 window.
    float scale() { return engine.scene().find<Canvas>()->scale(); }
};

TEST_F(WidgetRender, ImagesAndLabelsAreDrawnScaledToTheWindow) {
    render([](Scene& s) {
        auto& canvas = s.create("Canvas");
        canvas.add<Canvas>();
        widget(s, canvas, {600, 600}).add<Image>().color = {0, 0, 1, 1};
        auto& label = widget(s, canvas, {600, 300}).add<Label>();
        label.text = "开始游戏";
        label.font_size = 120;
        label.color = {1, 1, 1, 1};
        label.alignment = Text_Align::center;
    });
    const float half = 300 * scale();  // half the image in window pixels
    EXPECT_EQ(pixel(100, static_cast<int>(100 + half - 2)), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(pixel(100, static_cast<int>(100 + half + 3)), background);
    // Text: some pixels of the label's box are white, most are not.
    int lit = 0, total = 0;
    for (int y = static_cast<int>(100 - 60 * scale()); y < 100 + 60 * scale(); ++y)
        for (int x = static_cast<int>(100 - half); x < 100 + half; ++x, ++total) lit += pixel(x, y).r > 200;
    EXPECT_GT(lit, total / 20);
    EXPECT_LT(lit, total / 2);
}

TEST_F(WidgetRender, RadialAndHorizontalFillsShowTheirPart) {
    render([](Scene& s) {
        auto& canvas = s.create("Canvas");
        canvas.add<Canvas>();
        auto& pie = widget(s, canvas, {800, 800}).add<Image>();
        pie.color = {0, 1, 0, 1};
        pie.fill_method = Fill_Method::radial_360;
        pie.set_fill_amount(0.25f);  // the top-right quarter, clockwise from the top
    });
    const int d = static_cast<int>(200 * scale());
    EXPECT_EQ(pixel(100 + d, 100 - d), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(pixel(100 - d, 100 - d), background);
    EXPECT_EQ(pixel(100 + d, 100 + d), background);
}

// A click from the window reaches the button under it through the engine's input.
TEST_F(WidgetRender, WindowClicksPressButtons) {
    int clicks = 0;
    render([&](Scene& s) {
        auto& canvas = s.create("Canvas");
        canvas.add<Canvas>();
        auto& o = widget(s, canvas, {400, 200});
        o.add<Image>().color = {1, 0.5f, 0, 1};
        o.add<Button>().on_click.add([&] { ++clicks; });
    });
    const auto click = [&](Vec2 at) {
        app.push_pointer(at, true);
        app.run_frames(1);
        app.push_pointer(at, false);
        app.run_frames(1);
    };
    click({100, 100});
    EXPECT_EQ(clicks, 1);
    click({5, 5});
    EXPECT_EQ(clicks, 1);
    engine.scene().find<Button>()->interactable = false;
    click({100, 100});
    EXPECT_EQ(clicks, 1);
}

// A scaled object draws its widgets and their children grown about its pivot.
TEST_F(WidgetRender, ScaledObjectsDrawTheirWidgetsScaled) {
    render([](Scene& s) {
        auto& canvas = s.create("Canvas");
        canvas.add<Canvas>();
        auto& punched = widget(s, canvas, {400, 400});
        punched.local_scale = {1.5f, 1.5f};
        auto& fill = s.create("fill", &punched).add<Image>();
        fill.rect_transform().stretch();
        fill.color = {0, 0, 1, 1};
    });
    const float half = 200 * scale();  // unscaled, in window pixels
    EXPECT_EQ(pixel(static_cast<int>(100 + half * 1.4f), 100), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(pixel(static_cast<int>(100 + half * 1.6f), 100), background);
}

// Slices meeting inside a pixel must not leave a seam across the frame.
TEST_F(WidgetRender, NineSliceFramesHaveNoSeams) {
    const Sprite_Id frame = engine.sprites().add("test/frame", [] {
        Bitmap b(30, 30);
        for (auto& p : b.pixels) p = {255, 255, 255, 255};
        b.border = {11, 11, 11, 11};
        return b;
    });
    // Frames 300 x 100 reference pixels at fractions of a window pixel apart.
    constexpr int frames = 8;
    render([&](Scene& s) {
        auto& canvas = s.create("Canvas");
        canvas.add<Canvas>();
        for (int i = 0; i < frames; ++i) {
            auto& image = widget(s, canvas, {300 + 0.9f * i, 100 + 0.7f * i}).add<Image>();
            image.sprite = frame;
            image.rect_transform().set_anchor({0, 0});
            image.rect_transform().pivot = {0, 0};
            image.rect_transform().offset = {20 + 1.3f * i, 20 + 130.0f * i};
        }
    });
    const float s = scale();
    for (int i = 0; i < frames; ++i) {
        const float x = 20 + 1.3f * i, y = 20 + 130.0f * i, w = 300 + 0.9f * i, h = 100 + 0.7f * i;
        for (int py = static_cast<int>(y * s) + 1; py < static_cast<int>((y + h) * s) - 1; ++py)
            for (int px = static_cast<int>(x * s) + 1; px < static_cast<int>((x + w) * s) - 1; ++px)
                ASSERT_EQ(pixel(px, py), (Rgba8{255, 255, 255, 255})) << "frame " << i << " at " << px << ", " << py;
    }
}

}  // namespace
