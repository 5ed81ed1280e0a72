/*
 * Drives the widgets with presses, drags, scrolling and typing, and checks which one reacts and
 * what its listeners hear. Most tests send the pointer straight to the canvas, which finds the
 * topmost widget at that point. The last two go through the engine's input instead, where events
 * take effect when a frame is stepped. Listeners append to local lists, so both the order of
 * notifications and the absence of unwanted ones can be compared.
 */
#include <functional>
#include <vector>

#include "widget_fixture.h"

using namespace platform;

TEST_F(Widget_Test, ButtonsReactOnlyWhenShownAndInteractable) {
    struct Case {
        const char* what;
        // Changes one condition on the button or its parent before the clicks. The plain case
        // changes nothing.
        std::function<void(Button&, Game_Object& parent)> spoil;
        bool reacts;
    };
    const Case cases[] = {
        {"plain", [](Button&, Game_Object&) {}, true},
        {"hidden", [](Button& b, Game_Object&) { b.object().set_active(false); }, false},
        {"parent inactive", [](Button&, Game_Object& p) { p.set_active(false); }, false},
        {"not interactable", [](Button& b, Game_Object&) { b.interactable = false; }, false},
        {"component disabled", [](Button& b, Game_Object&) { b.enabled = false; }, false},
    };
    for (const auto& c : cases) {
        auto& panel = box(root, "panel", {100, 100, 200, 200});
        auto& button = add<Button>(panel, "button", {0, 0, 100, 50});
        int clicks = 0;
        button.on_click.add([&] { ++clicks; });
        c.spoil(button, panel);
        // Clicks twice by different routes: directly, and through the canvas at a point inside the
        // button. Both must respect the button's state, hence 2 or 0.
        button.click();
        canvas.press({150, 120});
        EXPECT_EQ(clicks, c.reacts ? 2 : 0) << c.what;
        panel.set_active(false);  // out of the way of the next case
    }
}

TEST_F(Widget_Test, TopMostOverlappingWidgetTakesThePress) {
    std::vector<std::string> clicked;
    auto make = [&](Game_Object& parent, const char* name, Rect r) -> Button& {
        auto& b = add<Button>(parent, name, r);
        // The name is captured by value because the parameter is gone by the time a click runs the
        // listener.
        b.on_click.add([&clicked, name] { clicked.push_back(name); });
        return b;
    };
    auto& under = make(root, "under", {0, 0, 200, 200});
    auto& under_child = make(under.object(), "under_child", {0, 0, 100, 100});
    auto& over = make(root, "over", {50, 50, 200, 200});

    canvas.press({75, 75});  // all three overlap: the later sibling draws over the earlier one's child
    canvas.press({25, 25});  // child over its parent
    // Clear of the child, which ends at y = 100 but at x = 100 too, and above the later sibling,
    // which starts at y = 50.
    canvas.press({150, 20});
    canvas.press({500, 500});  // nothing there
    EXPECT_EQ(clicked, (std::vector<std::string>{"over", "under_child", "under"}));

    // A button can still take the press without reacting to it, so the list must stay at three
    // entries.
    over.interactable = false;
    canvas.press({75, 75});
    EXPECT_EQ(clicked.size(), 3u) << "a non-interactable button still covers what is below it";
    EXPECT_EQ(canvas.widget_at({75, 75}), &over);
    over.raycast_target = false;
    canvas.press({75, 75});
    EXPECT_EQ(clicked.back(), "under_child") << "without a raycast target the press goes through";
    (void)under_child;
}

TEST_F(Widget_Test, PressesReachTheButtonUnderItsOwnPicturesAndText) {
    auto& button = add<Button>(root, "button", {0, 0, 300, 100});
    int clicks = 0;
    button.on_click.add([&] { ++clicks; });
    // Icon and caption are children drawn over the button. They do not handle the press
    // themselves, so it passes up to the button that holds them.
    add<Image>(button.object(), "icon", {10, 10, 50, 50});
    add<Label>(button.object(), "caption", {100, 10, 150, 50});
    canvas.press({20, 20});
    canvas.press({120, 20});
    EXPECT_EQ(clicks, 2);

    // A later sibling, not a child, so a press on it has no way up to the button.
    add<Image>(root, "modal_backdrop", {0, 0, 1920, 1080});
    canvas.press({20, 20});
    EXPECT_EQ(clicks, 2) << "a picture drawn over the button blocks it";
}

TEST_F(Widget_Test, ClickNeedsReleaseOverThePressedWidget) {
    auto& a = add<Button>(root, "a", {0, 0, 100, 100});
    auto& b = add<Button>(root, "b", {200, 0, 100, 100});
    int a_clicks = 0, b_clicks = 0;
    a.on_click.add([&] { ++a_clicks; });
    b.on_click.add([&] { ++b_clicks; });
    canvas.pointer_down({50, 50});
    // Neither button may fire: one was pressed but not released on, the other released on but not
    // pressed.
    canvas.pointer_up({250, 50});
    EXPECT_EQ(a_clicks + b_clicks, 0);
}

TEST_F(Widget_Test, ListenersMayChangeTheirListWhileItRuns) {
    auto& button = add<Button>(root, "button", {0, 0, 10, 10});
    std::vector<int> calls;
    // Declared before the listeners, since the first one captures both ids by reference and reads
    // them when it runs, after they have been assigned.
    Listener_Id second = 0;
    Listener_Id first = 0;
    first = button.on_click.add([&] {
        calls.push_back(1);
        button.on_click.remove(first);
        button.on_click.remove(second);
        button.on_click.add([&] { calls.push_back(4); });
    });
    second = button.on_click.add([&] { calls.push_back(2); });
    button.on_click.add([&] { calls.push_back(3); });
    // The first click runs 1, which removes itself and 2 and adds 4. The removed 2 is skipped
    // though its turn was still to come, 3 runs, and the new 4 waits for the next click. The
    // second click then runs 3 and 4, giving 1, 3, 3, 4.
    button.click();
    button.click();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3, 4}));
    EXPECT_EQ(button.on_click.size(), 2u);
}

TEST_F(Widget_Test, SliderClampsAndNotifiesOnlyOnChange) {
    auto& slider = add<Slider>(root, "slider", {0, 0, 200, 20});
    slider.set_range(0, 10);
    std::vector<float> heard;
    slider.on_value_changed.add([&](float v) { heard.push_back(v); });

    struct Case {
        float in, out;
    };
    // 12 is cut to 10 and -1 to 0. The repeated 5.5 changes nothing, so it is not reported, and
    // NaN is ignored and leaves 5.5 in place. That makes three notifications for five calls.
    const Case cases[] = {{12, 10}, {-1, 0}, {5.5f, 5.5f}, {5.5f, 5.5f}, {NAN, 5.5f}};
    for (auto c : cases) {
        slider.set_value(c.in);
        EXPECT_EQ(slider.value(), c.out) << c.in;
    }
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 5.5f}));

    // Switching to whole numbers rounds 5.5 to 6 at once and counts as a change, so it is heard.
    // The silent 2 set next is missing from the list, and the new range then reports 3.
    slider.set_whole_numbers(true);
    EXPECT_EQ(slider.value(), 6);
    slider.set_value_without_notify(2.4f);
    EXPECT_EQ(slider.value(), 2);
    slider.set_range(3, 8);
    EXPECT_EQ(slider.value(), 3) << "a narrower range pulls the value in";
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 5.5f, 6, 3}));

    // Turned off first, or the press could not give a fraction: 150 of 200 is 0.75, and 3 + 0.75 *
    // 5 = 6.75.
    slider.set_whole_numbers(false);
    canvas.press({150, 10});
    EXPECT_FLOAT_EQ(slider.value(), 6.75f) << "three quarters along 3..8";
    EXPECT_FLOAT_EQ(slider.normalized_value(), 0.75f);
}

TEST_F(Widget_Test, SliderDraggedAlongItsDirection) {
    auto& slider = add<Slider>(root, "volume", {0, 0, 20, 100});
    slider.direction = Slide_Direction::bottom_to_top;
    // y grows downwards while this slider grows upwards, so y = 90 of 100 gives 0.1.
    canvas.pointer_down({10, 90});
    EXPECT_FLOAT_EQ(slider.value(), 0.1f);
    // The point is outside the slider, but the drag still belongs to it because the pointer went
    // down there.
    canvas.pointer_drag({10, -50});  // dragged past the top
    EXPECT_FLOAT_EQ(slider.value(), 1);
    canvas.pointer_up({10, -50});
}

TEST_F(Widget_Test, ToggleFlipsOnPressAndReportsTheNewState) {
    auto& toggle = add<Toggle>(root, "toggle", {0, 0, 40, 40});
    std::vector<bool> heard;
    toggle.on_value_changed.add([&](bool on) { heard.push_back(on); });
    canvas.press({20, 20});
    canvas.press({20, 20});
    // Two presses have already returned it to off, so this sets the same state and is not
    // reported. The next call does change it, but silently.
    toggle.set_is_on(false);
    toggle.set_is_on_without_notify(true);
    EXPECT_TRUE(toggle.is_on());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(Widget_Test, DropdownOpensPicksAndClosesLikeAList) {
    auto& dropdown = add<Dropdown>(root, "heads", {100, 100, 200, 40});
    dropdown.add_options({"头一", "头二", "头三"});
    std::vector<int> heard;
    dropdown.on_value_changed.add([&](int v) { heard.push_back(v); });
    // Covers the area where the list opens, and is created later, so it would normally be on top.
    // The open list must still take the press.
    auto& behind = add<Button>(root, "behind", {100, 140, 200, 200});
    int behind_clicks = 0;
    behind.on_click.add([&] { ++behind_clicks; });

    canvas.press({150, 120});
    ASSERT_TRUE(dropdown.is_open());
    EXPECT_EQ(canvas.open_dropdown(), &dropdown);
    // Rows are 40 high and start at y = 140, below the box. The third covers 220 to 260, so y =
    // 225 picks index 2.
    canvas.press({150, 100 + 40 + 80 + 5});  // third row, over the button behind
    EXPECT_FALSE(dropdown.is_open());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(dropdown.caption(), "头三");
    EXPECT_EQ(behind_clicks, 0) << "the open list is on top";

    canvas.press({150, 120});
    canvas.press({1000, 1000});  // away: closes, no change
    EXPECT_FALSE(dropdown.is_open());
    dropdown.set_value(7);
    EXPECT_EQ(dropdown.value(), 2) << "clamped to the last option, unchanged";
    // Clamped to the first option. This is a real change from 2, so it is heard, unlike the 7
    // before it.
    dropdown.set_value(-3);
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));

    dropdown.clear_options();
    EXPECT_EQ(dropdown.caption(), "");
    canvas.press({150, 120});
    EXPECT_FALSE(dropdown.is_open()) << "nothing to choose from";
}

TEST_F(Widget_Test, ScrollbarSnapsToItsSteps) {
    auto& bar = add<Scrollbar>(root, "bar", {0, 0, 20, 400});
    bar.set_value(1);
    // Five steps mean stops at 0, 0.25, 0.5, 0.75 and 1. Both 0.3 and 0.2 go to 0.25, so the
    // second is not reported.
    bar.set_number_of_steps(5);
    std::vector<float> heard;
    bar.on_value_changed.add([&](float v) { heard.push_back(v); });
    bar.set_value(0.3f);
    bar.set_value(0.2f);  // same stop
    bar.set_value(-4);
    canvas.press({10, 10});  // near the top of a bottom-to-top bar
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0, 1}));
}

TEST_F(Widget_Test, ScrollViewMovesItsContentAndClipsIt) {
    auto& view = add<Scroll_View>(root, "list", {100, 100, 300, 200});
    auto& content = box(view.object(), "content", {0, 0, 300, 600});
    // The view refers to its content through a handle, taken from the transform that box() added.
    view.content = content.get<Rect_Transform>()->handle_as<Rect_Transform>();
    auto& first = add<Button>(content, "row0", {0, 0, 300, 100});
    auto& below = add<Button>(content, "row2", {0, 200, 300, 100});
    auto& last = add<Button>(content, "row5", {0, 500, 300, 100});
    int first_clicks = 0, below_clicks = 0, last_clicks = 0;
    first.on_click.add([&] { ++first_clicks; });
    below.on_click.add([&] { ++below_clicks; });
    last.on_click.add([&] { ++last_clicks; });
    std::vector<float> heard;
    view.on_value_changed.add([&](Vec2 p) { heard.push_back(p.y); });

    // No frame is stepped in this test, so the content is placed by hand before its rects are
    // read.
    view.place_content();
    EXPECT_EQ(first.rect().y, 100) << "starts at the top";
    canvas.press({150, 150});
    // Would be y = 250 in the content, inside the row that covers 200 to 300, but the view ends at
    // y = 300 on the canvas.
    canvas.press({150, 350});  // below the view, over a row that is scrolled out of sight
    EXPECT_EQ(first_clicks, 1);
    EXPECT_EQ(below_clicks, 0);

    canvas.scroll({150, 150}, -0.5f);  // five notches down at 40 px each: 200 of 400
    EXPECT_FLOAT_EQ(view.vertical_position(), 0.5f);
    EXPECT_EQ(first.rect().y, -100);
    // Far more than is left. The content stops 400 up, its 600 height less the view's 200, which
    // puts the last row at 100 - 400 + 500 = 200.
    canvas.scroll({150, 150}, -10);
    EXPECT_EQ(view.vertical_position(), 0) << "clamped at the bottom";
    EXPECT_EQ(last.rect().y, 200) << "the content's bottom meets the view's";
    canvas.press({150, 250});
    EXPECT_EQ(last_clicks, 1);
    canvas.scroll({1000, 1000}, 1);  // not over the view
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0}));
}

TEST_F(Widget_Test, InputFieldTakesTypingWithinItsLimit) {
    auto& field = add<Input_Field>(root, "name", {0, 0, 300, 40});
    // Counted in code points. The four Chinese characters typed below take 12 bytes in UTF-8 and
    // still fit.
    field.set_character_limit(4);
    std::vector<std::string> changed, ended;
    field.on_value_changed.add([&](const std::string& t) { changed.push_back(t); });
    field.on_end_edit.add([&](const std::string& t) { ended.push_back(t); });

    field.type("x");
    EXPECT_EQ(field.text(), "") << "not focused yet";
    // Focus is gained as in real use: the pointer events are recorded here and reach the field in
    // the next step.
    Input& input = engine.input();
    input.move_pointer({10, 10});
    input.press_pointer();
    input.release_pointer();
    engine.step(1.0f / 60);
    ASSERT_TRUE(field.is_focused());

    input.type_text("小花\n猫咪");
    engine.step(1.0f / 60);
    EXPECT_EQ(field.text(), "小花猫咪") << "line break dropped, four code points kept";
    // The field is full, so this is dropped and the change listener hears nothing.
    input.type_text("!");
    engine.step(1.0f / 60);
    input.press_key(Key::backspace);
    engine.step(1.0f / 60);
    EXPECT_EQ(field.text(), "小花猫") << "backspace removes a whole character";
    // Let go before Enter goes down, so that Enter is the one key held in the next step.
    input.release_key(Key::backspace);
    input.press_key(Key::enter);
    engine.step(1.0f / 60);
    EXPECT_FALSE(field.is_focused());
    EXPECT_EQ(changed, (std::vector<std::string>{"小花猫咪", "小花猫"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"小花猫"}));

    canvas.press({10, 10});
    canvas.press({1000, 1000});  // pressing elsewhere also ends the edit
    EXPECT_EQ(ended.size(), 2u);
    // The silent setter skips the listeners but still applies the limit of 4.
    field.set_text_without_notify("abcdef");
    EXPECT_EQ(field.text(), "abcd");
}

TEST_F(Widget_Test, CanvasTurnsEngineInputIntoClicksAtTheWindowScale) {
    auto& button = add<Button>(root, "button", {900, 500, 120, 80});
    int clicks = 0;
    button.on_click.add([&] { ++clicks; });
    Input& input = engine.input();
    input.set_window_size({960, 540});
    // The same numbers taken as canvas coordinates would miss the button, which starts at (900,
    // 500), so the click proves that the window scale was applied.
    input.move_pointer({480, 270});  // the window's centre: reference (960, 540)
    input.press_pointer();
    engine.step(1.0f / 60);
    EXPECT_EQ(clicks, 0) << "a click is on release";
    input.release_pointer();
    engine.step(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    engine.step(1.0f / 60);
    EXPECT_EQ(clicks, 1) << "the release counts for one frame";
}
