/*
 * Checks that an object's local_scale resizes or mirrors a widget's drawn rect about its pivot,
 * and that this same rect decides what the canvas walks, hits, presses, slides and scrolls. The
 * tests build widgets under the fixture's root, set pivot, offset and scale, and compare the
 * result with figures worked out by hand. Scale acts on drawing and input while the layout rect
 * stays as it was, so expected values are in drawn pixels unless a comment says layout.
 */
#include <string>
#include <vector>

#include "widget_fixture.h"

using namespace platform;

namespace {

// Compares field by field within a thousandth of a pixel, so float rounding in the multiplied
// scales does not fail a case; the label tells which case missed.
void expect_near(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << what;
}

}  // namespace

TEST_F(Widget_Test, ScaleGrowsTheRectAboutItsPivotAndCarriesTheChildren) {
    struct Case {
        const char* what;
        // The pivot is a fraction of the panel's size, so {0.5, 0.5} is its centre and {0, 0} its
        // top-left corner.
        Vec2 pivot, scale;
        Rect panel, child;  // the 200 x 100 panel at (100, 100), its 20 x 20 child at (10, 10) inside
    };
    // Doubled about the centre, the pivot lies at (200, 150): the panel's left edge, 100 away,
    // moves to 0, and the child's, 90 away, to 200 - 180 = 20. Mirrored, the child's span 110..130
    // lands on 270..290 and is still reported with a positive width.
    const Case cases[] = {
        {"unscaled", {0.5f, 0.5f}, {1, 1}, {100, 100, 200, 100}, {110, 110, 20, 20}},
        {"doubled about the centre", {0.5f, 0.5f}, {2, 2}, {0, 50, 400, 200}, {20, 70, 40, 40}},
        {"doubled about the top-left", {0, 0}, {2, 2}, {100, 100, 400, 200}, {120, 120, 40, 40}},
        {"halved across only", {0.5f, 0.5f}, {0.5f, 1}, {150, 100, 100, 100}, {155, 110, 10, 20}},
        {"mirrored across", {0.5f, 0.5f}, {-1, 1}, {100, 100, 200, 100}, {270, 110, 20, 20}},
    };
    for (const auto& c : cases) {
        auto& panel = box(root, "panel", {0, 0, 200, 100});
        auto& pt = *panel.get<Rect_Transform>();
        pt.pivot = c.pivot;
        // The offset places the pivot, not the corner, so it has to move with the pivot: for the
        // centre it is (200, 150), for the top-left (100, 100).
        pt.offset = {100 + c.pivot.x * 200, 100 + c.pivot.y * 100};  // keeps the unscaled rect in place
        panel.local_scale = c.scale;
        auto& back = panel.add<Image>();
        auto& child = add<Label>(panel, "child", {10, 10, 20, 20});

        expect_near(back.rect(), c.panel, c.what);
        expect_near(child.rect(), c.child, c.what);
        // Children are placed inside the unscaled rect, so this one must come out the same in each
        // case, mirrored or not.
        expect_near(pt.layout_rect(), {100, 100, 200, 100}, std::string(c.what) + ": layout ignores scale");
        std::vector<Rect> walked;
        std::vector<Vec2> scales;
        // The walk hands over the drawn rect and the accumulated scale; the indices below rely on
        // the panel's Image being visited before the child's Label.
        canvas.walk([&](Widget&, const Rect& r, const Rect&, Vec2 s) {
            walked.push_back(r);
            scales.push_back(s);
        });
        ASSERT_EQ(walked.size(), 2u) << c.what;
        expect_near(walked[0], c.panel, std::string(c.what) + ": walked");
        expect_near(walked[1], c.child, std::string(c.what) + ": walked");
        // The child has no scale of its own, so it reports the panel's, sign included: the
        // mirrored case gives -1 here although its rect has a positive width.
        EXPECT_EQ(scales[1], c.scale) << c.what;
        engine.scene().destroy(panel);
        // The cases share one root, so the panel must really be gone before the next one starts,
        // or the next walk would find more than two widgets.
        engine.scene().flush_destroyed();
    }
}

TEST_F(Widget_Test, NestedScalesMultiplyAndTheCanvasObjectsOwnScaleIsIgnored) {
    root.local_scale = {3, 3};  // the canvas object is the canvas area whatever its transform
    auto& outer = box(root, "outer", {0, 0, 400, 400});
    outer.get<Rect_Transform>()->pivot = {0.5f, 0.5f};
    outer.get<Rect_Transform>()->offset = {200, 200};
    outer.local_scale = {0.5f, 0.5f};  // about (200, 200): covers 100..300
    auto& group = engine.scene().create("group", &outer);  // no transform: scales about its parent's centre
    group.local_scale = {2, 2};
    auto& inner = add<Image>(group, "inner", {0, 0, 100, 100});
    inner.object().local_scale = {2, 2};  // about its top-left: 0..200, then -200..200, then 0..200

    // The innermost scale applies first. The left edge 0 lies 200 left of the centre at 200, so
    // the group moves it to -200 and the outer box brings it back to 0; the right edge, at 200,
    // sits on that centre and stays.
    expect_near(inner.rect(), {0, 0, 200, 200}, "0.5 x 2 x 2 about each pivot");
    Vec2 walked_scale;
    canvas.walk([&](Widget&, const Rect& r, const Rect&, Vec2 s) {
        expect_near(r, inner.rect(), "walk agrees");
        walked_scale = s;
    });
    // 0.5 x 2 x 2 = 2; had the root's 3 been counted, this would be 6.
    EXPECT_EQ(walked_scale, (Vec2{2, 2}));
}

// The pressed area is what is drawn: a punched button takes presses on its
// grown edge, and a shrunk one lets them through to what lies below.
TEST_F(Widget_Test, PressesFollowTheScaledRect) {
    // Added first, so the button added next lies on top of it and wins where the two overlap.
    auto& below = add<Button>(root, "below", {0, 0, 1920, 1080});
    auto& button = add<Button>(root, "button", {0, 0, 200, 100});
    button.rect_transform().pivot = {0.5f, 0.5f};
    button.rect_transform().offset = {200, 150};  // 100..300 x 100..200 unscaled
    int below_clicks = 0, button_clicks = 0;
    below.on_click.add([&] { ++below_clicks; });
    button.on_click.add([&] { ++button_clicks; });

    button.object().local_scale = {1.2f, 1.2f};  // 80..320 x 90..210
    // x = 85 is outside the unscaled 100..300 and inside the grown 80..320, so a hit test on the
    // layout rect would miss it.
    EXPECT_EQ(canvas.widget_at({85, 150}), &button);
    canvas.press({85, 150});
    EXPECT_EQ(button_clicks, 1);

    button.object().local_scale = {0.5f, 0.5f};  // 150..250 x 125..175
    // x = 120 is the reverse: inside the layout rect but left of the shrunk edge at 150, so the
    // press falls through.
    EXPECT_EQ(canvas.widget_at({120, 150}), &below);
    canvas.press({120, 150});
    canvas.press({200, 150});
    EXPECT_EQ(below_clicks, 1);
    EXPECT_EQ(button_clicks, 2);

    button.object().local_scale = {0, 0};  // collapsed: nothing left to press
    // (200, 150) is the pivot itself, the one point the button collapses onto, and even there it
    // takes no hit.
    EXPECT_EQ(canvas.widget_at({200, 150}), &below);
}

TEST_F(Widget_Test, SlidersReadTheValueFromTheScaledTrack) {
    auto& slider = add<Slider>(root, "slider", {0, 0, 200, 20});
    slider.rect_transform().pivot = {0, 0};
    slider.rect_transform().offset = {100, 100};
    slider.object().local_scale = {2, 1};  // the track spans 100..500
    // (400 - 100) / 400 = 0.75; on the unscaled track, which ends at 300, the same press would lie
    // past the end.
    canvas.press({400, 110});
    EXPECT_NEAR(slider.normalized_value(), 0.75f, 1e-4f);
}

TEST_F(Widget_Test, ScaledScrollViewScrollsByItsLayoutSize) {
    auto& view = add<Scroll_View>(root, "list", {100, 100, 300, 200});
    auto& content = box(view.object(), "content", {0, 0, 300, 600});
    // Set before place_content and scroll are called, as this is the content they are to move.
    view.content = content.get<Rect_Transform>()->handle_as<Rect_Transform>();
    auto& row = add<Button>(content, "row2", {0, 200, 300, 100});
    auto& next = add<Button>(content, "row3", {0, 300, 300, 100});
    add<Button>(content, "row4", {0, 400, 300, 100});
    view.object().local_scale = {2, 2};  // the view pivots on its top-left: 100..700 x 100..500
    view.place_content();
    expect_near(row.rect(), {100, 500, 600, 200}, "content drawn scaled inside the view");
    canvas.scroll({300, 300}, -0.5f);  // 200 layout pixels of the 400 the content can move
    EXPECT_FLOAT_EQ(view.vertical_position(), 0.5f);
    // The 200 layout pixels scrolled are 400 drawn ones at scale 2, so the row goes from y = 500
    // up to 100.
    expect_near(row.rect(), {100, 100, 600, 200}, "half scrolled, in drawn pixels");
    EXPECT_EQ(canvas.widget_at({300, 150}), &row);
    EXPECT_EQ(canvas.widget_at({300, 400}), &next) << "the clip grows with the view";
    EXPECT_EQ(canvas.widget_at({300, 550}), nullptr) << "row4, drawn at 500..700, is clipped";
}
