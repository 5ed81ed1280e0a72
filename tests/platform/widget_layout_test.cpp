/*
 * Checks how widgets are placed on a canvas and in what order they are drawn. Rects are computed
 * from anchors, pivot, size and offset relative to the parent, starting from a canvas of 1920 x
 * 1080 reference pixels. The canvas walk visits the visible widgets and must report the same rects
 * that the widgets give themselves. Other tests cover window scaling, lookup by name and the
 * filled part of a gauge.
 */
#include <vector>

#include "widget_fixture.h"

using namespace platform;

namespace {

struct Layout_Case {
    const char* what;
    Vec2 anchor_min, anchor_max, pivot, size, offset;
    Rect expected;
};

}  // namespace

TEST_F(Widget_Test, AnchorsPivotSizeAndOffsetPlaceTheRect) {
    // Size is added to the span between the anchors, and the pivot says which point of the rect
    // sits on the matching point of that span. Centred: 960 - 50 = 910. Stretched: width 1920 - 20
    // = 1900, left edge 960 - 950 = 10. In the last case the pivot moves both points alike, so
    // just the offset of 5 remains.
    const Layout_Case cases[] = {
        {"centred by default", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {910, 490, 100, 100}},
        {"pinned top-left", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 20}, {10, 20, 30, 40}},
        {"pinned bottom-right", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}, {1860, 1020, 50, 50}},
        {"stretched and inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 1900, 1060}},
        {"top bar across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 0}, {0, 0, 1920, 80}},
        {"half-width column, pivot moves it", {0, 0}, {0.5f, 1}, {1, 0}, {0, 0}, {5, 0}, {5, 0, 960, 1080}},
    };
    for (const auto& c : cases) {
        auto& t = engine.scene().create(c.what, &root).add<Rect_Transform>();
        t.anchor_min = c.anchor_min;
        t.anchor_max = c.anchor_max;
        t.pivot = c.pivot;
        t.size = c.size;
        t.offset = c.offset;
        EXPECT_EQ(t.rect(), c.expected) << c.what;
    }
}

TEST_F(Widget_Test, NestedRectsFollowTheirParentsAndTheDrawWalkAgrees) {
    auto& panel = box(root, "panel", {100, 100, 400, 300});
    auto& group = engine.scene().create("group", &panel);  // no transform: passes the panel's rect on
    auto& fill = engine.scene().create("fill", &group).add<Image>();
    fill.rect_transform().stretch();
    // A negative size on a stretched rect is an inset: 400 - 20 = 380 wide, split evenly, so it
    // begins 10 inside the panel at 110.
    fill.rect_transform().size = {-20, -20};
    auto& corner = add<Label>(panel, "corner", {0, 0, 10, 10});
    corner.rect_transform().set_anchor({1, 1});
    corner.rect_transform().offset = {-10, -10};

    EXPECT_EQ(fill.rect(), (Rect{110, 110, 380, 280}));
    EXPECT_EQ(corner.rect(), (Rect{490, 390, 10, 10}));

    std::vector<Rect> walked;
    canvas.walk([&](Widget& w, const Rect& r, const Rect&, Vec2) {
        walked.push_back(r);
        EXPECT_EQ(r, w.rect());
    });
    // The panel and the group carry no widget, so the walk reports just the fill and the corner.
    EXPECT_EQ(walked.size(), 2u);
}

TEST_F(Widget_Test, DrawOrderIsTreeOrderAndSkipsHiddenBranches) {
    auto& back = box(root, "back", {0, 0, 10, 10});
    back.add<Image>();
    add<Label>(back, "back_text", {0, 0, 10, 10});
    auto& hidden = box(root, "hidden", {0, 0, 10, 10});
    hidden.add<Image>();
    add<Label>(hidden, "hidden_text", {0, 0, 10, 10});
    // An inactive object hides its whole branch, text included, whereas the disabled label further
    // down hides just itself.
    hidden.set_active(false);
    auto& front = add<Image>(root, "front", {0, 0, 10, 10});
    auto& off = add<Label>(root, "disabled", {0, 0, 10, 10});
    off.enabled = false;

    std::vector<std::string> order;
    canvas.walk([&](Widget& w, const Rect&, const Rect&, Vec2) { order.push_back(w.object().name); });
    EXPECT_EQ(order, (std::vector<std::string>{"back", "back_text", "front"}));
    EXPECT_TRUE(front.visible());
    EXPECT_FALSE(hidden.get<Image>()->visible());
}

TEST_F(Widget_Test, WindowMapsToReferencePixels) {
    EXPECT_FLOAT_EQ(canvas.scale_for(1920, 1080), 1);
    EXPECT_FLOAT_EQ(canvas.scale_for(3840, 2160), 2);
    EXPECT_FLOAT_EQ(canvas.scale_for(1280, 720), 2.0f / 3);
    // The factors 2 and 0.5 cancel out to 1, as in a geometric mean. A plain average would give
    // 1.25.
    EXPECT_FLOAT_EQ(canvas.scale_for(3840, 540), 1) << "twice as wide, half as tall";

    canvas.set_window_size({960, 540});
    // The window is half the reference size, so window coordinates are doubled.
    EXPECT_EQ(canvas.to_reference({480, 270}), (Vec2{960, 540}));
    EXPECT_EQ(canvas.rect(), (Rect{0, 0, 1920, 1080}));

    canvas.set_window_size({2160, 1080});  // wider than 16:9: the canvas widens, edges stay edges
    const Rect wide = canvas.rect();
    EXPECT_NEAR(wide.w / wide.h, 2.0f, 1e-4f);
    auto& right = engine.scene().create("right", &root).add<Rect_Transform>();
    // Anchor and pivot both sit on the right edge, so the rect must end where the widened canvas
    // ends.
    right.set_anchor({1, 0.5f});
    right.pivot = {1, 0.5f};
    EXPECT_FLOAT_EQ(right.rect().right(), wide.w);

    canvas.set_window_size({0, 0});
    EXPECT_NEAR(canvas.rect().w / canvas.rect().h, 2.0f, 1e-4f) << "a zero window (minimised) keeps the last size";
}

TEST_F(Widget_Test, FindByNameStaysUnderTheCanvas) {
    auto& label = add<Label>(root, "Power_text", {0, 0, 10, 10});
    label.text = "90%";
    // Created without a parent, so it exists in the scene but not under the canvas.
    engine.scene().create("elsewhere").add<Label>();
    box(root, "panel", {0, 0, 1, 1});
    EXPECT_EQ(canvas.find<Label>("Power_text")->text, "90%");
    EXPECT_EQ(canvas.find("elsewhere"), nullptr);
    EXPECT_EQ(canvas.find<Button>("panel"), nullptr) << "right name, wrong widget";
}

TEST_F(Widget_Test, FillAmountIsClampedAndShapesTheFilledPart) {
    auto& gauge = add<Image>(root, "gauge", {0, 0, 200, 100});
    // NaN needs its own case, because it compares false with both limits and would slip through a
    // plain comparison.
    const std::pair<float, float> amounts[] = {{0.25f, 0.25f}, {-0.01f, 0}, {1.5f, 1}, {NAN, 0}};
    for (auto [in, out] : amounts) {
        gauge.set_fill_amount(in);
        EXPECT_EQ(gauge.fill_amount(), out) << in;
    }
    gauge.set_fill_amount(0.25f);
    // A quarter of 200 is 50 wide, and reversed it starts at 200 - 50 = 150. Vertically a quarter
    // of 100 is 25, starting at y = 75 because y grows downwards.
    const Rect r = gauge.rect();
    gauge.fill_method = Fill_Method::horizontal;
    EXPECT_EQ(gauge.filled_rect(r), (Rect{0, 0, 50, 100}));
    gauge.fill_reversed = true;
    EXPECT_EQ(gauge.filled_rect(r), (Rect{150, 0, 50, 100}));
    gauge.fill_method = Fill_Method::vertical;
    gauge.fill_reversed = false;
    EXPECT_EQ(gauge.filled_rect(r), (Rect{0, 75, 200, 25})) << "vertical fills rise from the bottom";
}
