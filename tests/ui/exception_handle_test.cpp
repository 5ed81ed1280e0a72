/*
 * Checks which log calls open the error panel, what text it shows and how it changes the engine's
 * time scale. The fixture puts a handle and its panel in a scene; the tests log through the
 * platform, then read the handle and the time scale straight after, with no frame stepped in
 * between.
 */
#include <gtest/gtest.h>

#include "core/Exception_handle.h"
#include "platform/engine.h"
#include "platform/widgets/widgets.h"
#include "support/Test_Folder.h"
#include "ui/Error_Panel.h"

namespace {

class ExceptionHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = engine.scene();
        handle = &scene.create("Exception_handle").add<Exception_handle>();
        canvas = &scene.create("Canvas").add<platform::Canvas>();
        canvas->reads_engine_input = false;
        build_error_panel(*canvas, *handle);
        // A frame of zero length lets the new components start before a test logs, without
        // advancing game time.
        engine.step(0);
    }
    bool panel_shown() const { return handle->exepat_txt_part->active_in_hierarchy(); }

    // Members are destroyed in reverse order, so declaring this first keeps it in place while the
    // engine is torn down.
    Log_Capture quiet;
    platform::Engine engine;
    Exception_handle* handle = nullptr;
    platform::Canvas* canvas = nullptr;
};

TEST_F(ExceptionHandleTest, OnlyErrorsOpenThePanel) {
    engine.set_time_scale(0);
    platform::log_warning("careful");
    platform::log_info("hello");
    EXPECT_FALSE(panel_shown());
    EXPECT_FLOAT_EQ(engine.time_scale(), 0) << "a warning leaves the paused game paused";

    engine.set_time_scale(1);
    platform::log_error("卸货失败");
    EXPECT_TRUE(panel_shown());
    const std::string& text = handle->exepat_txt->text;
    // The colon after the stack trace label is the full-width one, unlike the two before it.
    EXPECT_TRUE(text.starts_with("LogType:Error\n[exception message]:卸货失败\n[stack trace]：")) << text;
    EXPECT_NE(text.find("exception_handle_test.cpp"), std::string::npos) << "the trace names where it was logged";

    platform::log_write(platform::Log_Type::exception, "boom");
    EXPECT_TRUE(handle->exepat_txt->text.starts_with("LogType:Exception\n[exception message]:boom"))
        << "later errors replace the text";
}

// A running game goes back to normal speed while the panel is up; a game held at 0
// stays held. Dismissing gives back the speed the panel found, whatever came between.
TEST_F(ExceptionHandleTest, PanelHoldsAHeldGameAndGivesBackTheSpeedItFound) {
    struct Case {
        float found, while_open;
    };
    // The case that starts at 2 tells the most: the first error lowers the speed to 1, the second
    // leaves it there, and dismissing returns 2. Had the second error saved the speed again,
    // dismissing would return 1.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.found);
        engine.set_time_scale(c.found);
        platform::log_error("first");
        EXPECT_FLOAT_EQ(engine.time_scale(), c.while_open);
        platform::log_error("second");
        EXPECT_FLOAT_EQ(engine.time_scale(), c.while_open) << "a later error does not take the found speed again";
        handle->Skip_Error();
        EXPECT_FALSE(panel_shown());
        EXPECT_FLOAT_EQ(engine.time_scale(), c.found);
    }
}

TEST_F(ExceptionHandleTest, DismissButtonHidesAndRestoresNormalSpeed) {
    platform::log_write(platform::Log_Type::assert_failed, "open_list==0");
    ASSERT_TRUE(panel_shown());
    // Changed after the panel opened, so dismissing must bring back the 1 found at opening, not
    // this 2.
    engine.set_time_scale(2);
    auto* dismiss = canvas->find<platform::Button>("Skip_Error");
    ASSERT_TRUE(dismiss);
    canvas->press(dismiss->rect().center());
    EXPECT_FALSE(panel_shown());
    EXPECT_TRUE(handle->exepat_txt->text.empty());
    EXPECT_FLOAT_EQ(engine.time_scale(), 1);
}

TEST_F(ExceptionHandleTest, WatcherLeavesWithItsObjectAndCanBeOff) {
    // The scene owns the handle, so the fixture's pointer must not be followed from here on; the
    // checks below read the engine instead.
    engine.scene().destroy(handle->object());
    engine.step(0);
    engine.set_time_scale(0);
    platform::log_error("after");
    EXPECT_FLOAT_EQ(engine.time_scale(), 0);

    engine.scene().create("Off").add<Exception_handle>(false);
    platform::log_error("still ignored");
    EXPECT_FLOAT_EQ(engine.time_scale(), 0);
}

}  // namespace
