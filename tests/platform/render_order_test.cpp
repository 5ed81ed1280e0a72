/*
 * Builds small scenes of sprites, sorting groups and lights and compares the names in drawing
 * order, back to front. The fixture names the sorting layers before each test, and order() asks
 * the render world for its list and turns it into object names. Apart from the two tests that step
 * a frame or load a scene, the order is read without running the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/light_2d.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace {

class RenderOrderTest : public ::testing::Test {
protected:
    // The platform knows no layer names of its own; each test names them, back to front.
    void SetUp() override {
        // The log switch and the layer table are global, so TearDown puts both back for the tests
        // that follow.
        set_log_to_stderr(false);
        sorting_layers().set_order({"Background", "Default", "Room", "Item", "Cat", "Out_ship", "Effect", "UI"});
    }
    void TearDown() override {
        sorting_layers() = Sorting_Layers{};
        set_log_to_stderr(true);
    }
    // The lookup result is dereferenced unchecked, so the name must be one of those given in
    // SetUp.
    static Sorting_Layer layer(const char* name) { return *sorting_layer_named(name); }

    Sprite_Renderer& sprite(const std::string& name, Sorting_Layer layer, int order, Game_Object* parent = nullptr) {
        auto& r = engine.scene().create(name, parent).add<Sprite_Renderer>();
        r.sorting_layer = layer;
        r.order_in_layer = order;
        return r;
    }
    // May be called several times in one test: `drawn` is handed over again each time, and the
    // names reflect the state at that moment.
    std::vector<std::string> order() {
        engine.render().draw_order(drawn);
        std::vector<std::string> names;
        for (auto* r : drawn) names.push_back(r->object().name);
        return names;
    }

    Engine engine;
    std::vector<Renderer*> drawn;
};

TEST_F(RenderOrderTest, LayerThenOrderThenCreation) {
    sprite("cat", layer("Cat"), 0);
    sprite("sky", layer("Background"), 5);
    sprite("room_b", layer("Room"), 1);
    sprite("room_a", layer("Room"), -3);
    sprite("room_c", layer("Room"), 1);
    engine.scene().create("glow").add<Light_2D>().sorting_layer = layer("Effect");
    // The layer decides first, so "sky" is at the back in spite of its order 5. Within "Room", -3
    // comes before 1, and room_b and room_c, equal at 1, keep their creation order. The light is
    // sorted among the sprites.
    EXPECT_EQ(order(), (std::vector<std::string>{"sky", "room_a", "room_b", "room_c", "cat", "glow"}));
}

TEST_F(RenderOrderTest, SkipsHiddenDisabledAndDestroyed) {
    auto& parent = engine.scene().create("hidden_parent");
    sprite("under_hidden", layer("Room"), 0, &parent);
    parent.set_active(false);
    sprite("disabled", layer("Room"), 0).enabled = false;
    auto& gone = sprite("gone", layer("Room"), 0);
    sprite("shown", layer("Room"), 0);
    engine.scene().destroy(gone.object());
    // Read before any step: the destroyed sprite is still registered but already left out.
    EXPECT_EQ(order(), (std::vector<std::string>{"shown"}));
    engine.step(0.016f);
    // After the step only the destroyed one is gone; the hidden and the disabled renderer still
    // count.
    EXPECT_EQ(engine.render().renderer_count(), 3u);
}

// A cat's parts stay together and in their own order, whatever other cats do.
TEST_F(RenderOrderTest, SortingGroupSortsItsSubtreeAsOneUnit) {
    auto& cat_a = engine.scene().create("cat_a");
    auto& group_a = cat_a.add<Sorting_Group>();
    group_a.sorting_layer = layer("Cat");
    // The sprites hang one level below this child, so the group must reach its whole subtree and
    // not just its direct children.
    auto& body_a = engine.scene().create("body_a", &cat_a);
    sprite("tail_a", layer("Cat"), 5, &body_a);
    sprite("head_a", layer("Cat"), 9, &body_a);

    auto& cat_b = engine.scene().create("cat_b");
    cat_b.add<Sorting_Group>().sorting_layer = layer("Cat");
    sprite("tail_b", layer("Cat"), 0, &cat_b);
    sprite("head_b", layer("Cat"), 1, &cat_b);

    // Order 3 is compared with the orders of the two groups, which are left at their default, and
    // not with the 5 and 9 inside cat_a. So this sprite comes after both cats.
    sprite("loose_cat_layer", layer("Cat"), 3);
    sprite("wall", layer("Out_ship"), -1);

    EXPECT_EQ(order(), (std::vector<std::string>{"tail_a", "head_a", "tail_b", "head_b", "loose_cat_layer", "wall"}));

    // The silhouette move: the whole group goes to "Out_ship", above the wall.
    EXPECT_TRUE(group_a.set_sorting_layer("Out_ship"));
    // The parts still name "Cat" as their layer; the group's layer overrides it, and its default
    // order beats the wall's -1.
    EXPECT_EQ(order(), (std::vector<std::string>{"tail_b", "head_b", "loose_cat_layer", "wall", "tail_a", "head_a"}));

    // A group that is switched off no longer binds its parts.
    group_a.enabled = false;
    // Now tail_a and head_a sort by their own layer and orders 5 and 9, after the loose sprite's 3
    // but below the wall's layer. cat_b is still one unit.
    EXPECT_EQ(order(), (std::vector<std::string>{"tail_b", "head_b", "loose_cat_layer", "tail_a", "head_a", "wall"}));
}

TEST_F(RenderOrderTest, UnknownLayerNameIsLoggedAndIgnored) {
    std::vector<std::string> errors;
    const int id = add_log_listener([&](const std::string& m, const std::string&, Log_Type t) {
        if (t == Log_Type::error) errors.push_back(m);
    });
    auto& r = sprite("a", layer("Item"), 0);
    EXPECT_FALSE(r.set_sorting_layer("Nowhere"));
    EXPECT_EQ(r.sorting_layer, layer("Item"));
    EXPECT_TRUE(r.set_sorting_layer("UI"));
    EXPECT_EQ(r.sorting_layer, layer("UI"));
    // The listener writes to a local vector by reference, so it is removed before that vector goes
    // away.
    remove_log_listener(id);
    // Exactly one error: the later, successful change to "UI" logs nothing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

TEST_F(RenderOrderTest, RenderersLeaveTheWorldWithTheirScene) {
    engine.register_scene("Next", [](Scene& s) { s.create("next").add<Sprite_Renderer>(); });
    auto& kept = engine.scene().create("kept");
    kept.add<Sprite_Renderer>();
    engine.keep_across_scenes(kept);
    sprite("dropped", layer("Room"), 0);
    engine.load_scene_now("Next");
    // Both have the same default layer and order, so the kept object, created earlier, is drawn
    // first.
    EXPECT_EQ(order(), (std::vector<std::string>{"kept", "next"}));
}

}  // namespace
