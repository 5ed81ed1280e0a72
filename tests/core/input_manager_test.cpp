#include <gtest/gtest.h>

#include "core/Input_Manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics_collider.h"
#include "support/Test_Folder.h"

namespace {

struct Cat_Fighter : platform::Behaviour, Drag_Target {
    int picked_up = 0;
    void Drag_Trigger() override { ++picked_up; }
};

struct Arena : platform::Behaviour, Drag_Arena {
    bool over = false;
    bool Battle_Over() const override { return over; }
};

// A camera of size 5 on a 200 x 200 view: 20 pixels per unit, the origin at (100, 100).
class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = engine.scene();
        auto& camera = scene.create("Main Camera").add<platform::Camera>();
        // The orthographic size is half the visible height, so 10 units span 200 pixels, which
        // gives the 20 pixels per unit.
        camera.orthographic_size = 5;
        camera.set_viewport(200, 200);
        input = &scene.create("Input_Manager").add<Input_Manager>();
        engine.step(0);
    }
    // T decides whether the shape can be dragged: the default implements Drag_Target, a plain
    // Behaviour does not. Every shape gets the object name "Shape", which the log check relies on.
    template <class T = Cat_Fighter>
    T& shape_at(platform::Vec3 at, const char* layer) {
        auto& object = engine.scene().create("Shape");
        object.set_position(at);
        object.layer = platform::physics_layers().index_of(layer);
        object.add<platform::Box_Collider>(platform::Vec2{1, 1}).set_trigger(true);
        return object.add<T>();
    }
    void press_at(platform::Vec2 pixel) {
        engine.input().move_pointer(pixel);
        engine.input().press_pointer();
        engine.step(0.016f);
    }
    void release() {
        engine.input().release_pointer();
        engine.step(0.016f);
    }

    // Declared before the engine, so it is constructed first and destroyed last, and spans the
    // engine's whole lifetime.
    Log_Capture log;
    platform::Engine engine;
    Input_Manager* input = nullptr;
};

TEST_F(InputManagerTest, DownUpAndScrollLastExactlyOneFrame) {
    engine.input().press_pointer();
    engine.input().scroll(0.1f);
    engine.step(0.016f);
    EXPECT_TRUE(input->Mouse_Down);
    EXPECT_FALSE(input->Mouse_Up);
    EXPECT_FLOAT_EQ(input->mouse_scroll, 0.1f);
    // No input changes before this step, so the button is still held while the one-frame values
    // must fall back.
    engine.step(0.016f);
    EXPECT_FALSE(input->Mouse_Down) << "held is not down";
    EXPECT_FLOAT_EQ(input->mouse_scroll, 0);
    release();
    EXPECT_TRUE(input->Mouse_Up);
    engine.step(0.016f);
    EXPECT_FALSE(input->Mouse_Up);
}

TEST_F(InputManagerTest, PointerConvertsThroughTheCameraAtDragDepth) {
    // Pixel (120, 60) is 20 right of the centre and 40 above it: 20 / 20 = 1 and (100 - 60) / 20 =
    // 2, since pixel y grows downwards and world y upwards.
    engine.input().move_pointer({120, 60});
    EXPECT_EQ(input->Get_Mouse_World_Pos(), (platform::Vec3{1, 2, Input_Manager::drag_depth}));
}

TEST_F(InputManagerTest, PressOnACatsTriggerPicksItUpUntilRelease) {
    auto& cat = shape_at({1, 0, 0}, "Trigger");
    auto& marker = engine.scene().create("check_mouse");
    input->check_mouse = &marker;

    press_at({120, 100});  // the middle of the shape: a ray from here would start inside it
    EXPECT_TRUE(input->On_Drag);
    EXPECT_EQ(cat.picked_up, 1);
    EXPECT_EQ(marker.position(), (platform::Vec3{1, 0, Input_Manager::drag_depth}));

    engine.step(0.016f);
    press_at({120, 100});
    EXPECT_EQ(cat.picked_up, 1) << "no second drag while one runs";
    release();
    EXPECT_FALSE(input->On_Drag);
}

TEST_F(InputManagerTest, PressesThatFindNoDraggableStartNothing) {
    shape_at({-2, 0, 0}, "Character");                    // draggable, but not on the trigger layer
    shape_at<platform::Behaviour>({2, 0, 0}, "Trigger");  // on the layer, but no combatant
    // The pixels map to x = 0, -2 and 2: empty space, the shape on the wrong layer, then the one
    // without a drag target. The last press is the one whose hit ends the log.
    for (platform::Vec2 pixel : {platform::Vec2{100, 100}, platform::Vec2{60, 100}, platform::Vec2{140, 100}}) {
        press_at(pixel);
        EXPECT_FALSE(input->On_Drag) << pixel.x;
        release();
    }
    EXPECT_EQ(log.infos().back(), "Shape") << "what was hit is logged";
}

TEST_F(InputManagerTest, ADecidedBattleStopsDrags) {
    auto& cat = shape_at({0, 0, 0}, "Trigger");
    auto& arena = engine.scene().create("Battale_Manager").add<Arena>();
    press_at({100, 100});
    ASSERT_TRUE(input->On_Drag);
    arena.over = true;
    engine.step(0.016f);
    EXPECT_FALSE(input->On_Drag) << "a running drag ends on the next frame";
    // Releasing first makes the next press a new one, so Mouse_Down is set and the decided battle
    // is what keeps the drag from starting.
    release();
    press_at({100, 100});
    EXPECT_TRUE(input->Mouse_Down);
    EXPECT_FALSE(input->On_Drag);
    EXPECT_EQ(cat.picked_up, 1);
}

}  // namespace
