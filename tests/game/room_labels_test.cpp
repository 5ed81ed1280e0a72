/*
 * Checks that room labels keep their place while the view is still and move within one frame when
 * it changes. The test pans, zooms and resizes the window in turn, each on top of the changes
 * before, and compares one label's offset before and after. World_To_Canvas gives the expected
 * shift for the pan.
 */
#include "game/Room_Labels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/Canvas_Point.h"
#include "platform/camera.h"
#include "support/Game_Scene_Fixture.h"

namespace {

using platform::Vec2;

// Labels are placed again only when the view changed: a pan, a zoom or a new window
// size each moves them at once, by what they move a point of the world.
TEST_F(Game_Scene_Fixture, RoomLabelsFollowEveryChangeOfTheView) {
    boot();
    auto* labels = engine->scene().find<Room_Labels>();
    auto* camera = engine->scene().find<platform::Camera>();
    auto* canvas = engine->scene().find<platform::Canvas>();
    ASSERT_TRUE(labels && camera && canvas);
    const auto offset = [&] {
        return labels->Label_Of(Room_name::休息室)->object().parent()->get<platform::Rect_Transform>()->offset;
    };
    const auto frame = [&] { engine->step(platform::headless::frame_time); };
    const Vec2 origin{0, 0};
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"pan", [&] { camera->object().local_position.x += 1.5f; }},
        {"zoom", [&] { camera->orthographic_size *= 1.25f; }},
        {"window", [&] { engine->input().set_window_size(engine->input().window_size() * 0.75f); }},
    };
    for (const Change& change : changes) {
        // This frame lets the label settle on the current view; the next one must then leave it
        // exactly where it was.
        frame();
        const Vec2 before = offset();
        const Vec2 origin_before = World_To_Canvas(*camera, *canvas, origin);
        frame();
        EXPECT_EQ(offset(), before) << "a still view keeps its labels";
        change.apply();
        frame();
        const Vec2 moved = World_To_Canvas(*camera, *canvas, origin) - origin_before;
        EXPECT_NE(offset(), before) << change.what;
        // A pan shifts each world point by the same canvas distance, so the origin can stand in
        // for the room. Under a zoom the shift depends on where the point lies, so there only some
        // change is asked for.
        if (std::string(change.what) == "pan") {
            EXPECT_NEAR(offset().x - before.x, moved.x, 0.01f);
            EXPECT_NEAR(offset().y - before.y, moved.y, 0.01f);
        }
    }
}

}  // namespace
