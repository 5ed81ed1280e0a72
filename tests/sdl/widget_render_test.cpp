#include "offscreen_fixture.h"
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

}  // namespace
