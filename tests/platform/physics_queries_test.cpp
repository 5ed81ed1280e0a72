/*
 * Asks the physics world for overlaps and ray hits and compares the objects found with hand-worked
 * geometry. The fixture places a square and a ball, and the queries run mostly without a step, so
 * they must take in creation, moves and destruction by themselves. Overlaps fill a buffer that is
 * reused from call to call and rays return an optional hit. The last test checks the layer table
 * on its own, without an engine.
 */
#include <cmath>
#include <functional>

#include "physics_fixture.h"

using namespace physics_test;

namespace {

// A 2x2 box at the origin and a circle of radius 1 at (5, 0), neither simulated yet:
// every query must see objects made this frame, before any step.
class Physics_Query_Test : public Physics_Test {
protected:
    // The base reset has to come first, before any object is made in the scene.
    void SetUp() override {
        Physics_Test::SetUp();
        square = &box("square", {0, 0}, {2, 2});
        ball = &circle("ball", {5, 0}, 1);
    }
    // Dereferences each entry, so the query must have removed stale or null pointers from the
    // buffer first.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto* o : found) out.push_back(o->name);
        return out;
    }
    using Names = std::vector<std::string>;

    // Not owned: the scene owns the objects, and the pointers are of no use once it has destroyed
    // them.
    Game_Object* square = nullptr;
    Game_Object* ball = nullptr;
    std::vector<Game_Object*> found;
};

TEST_F(Physics_Query_Test, OverlapsTestExactShapesNotBounds) {
    struct Case {
        const char* what;
        // Fills the second argument with the objects it finds; the cases ignore the returned count
        // and compare names instead.
        std::function<void(Physics_World&, std::vector<Game_Object*>&)> query;
        std::vector<std::string> expected;
    };
    // The square's corner is at (1, 1). A circle at (1.3, 1.3) is 0.42 away, beyond its radius of
    // 0.35, while one at (1.2, 1.2) is 0.28 away and touches. The point (5.9, 0.9) is 1.27 from
    // the ball's centre, outside radius 1. The flat box lies at y 2.4 to 2.6, above both shapes;
    // turned 45 degrees counter-clockwise it runs along y = x into the square. Turned the other
    // way it would meet the ball, so the case fixes the direction as well.
    const std::vector<Case> cases = {
        {"circle near the corner, inside the box's bounds only",
         [](auto& w, auto& out) { w.overlap_circle({1.3f, 1.3f}, 0.35f, all_layers, out); }, {}},
        {"circle over the corner", [](auto& w, auto& out) { w.overlap_circle({1.2f, 1.2f}, 0.35f, all_layers, out); },
         {"square"}},
        {"circle over both, in creation order",
         [](auto& w, auto& out) { w.overlap_circle({2.5f, 0}, 2, all_layers, out); }, {"square", "ball"}},
        {"point inside the box", [](auto& w, auto& out) { w.overlap_point({0.5f, -0.9f}, all_layers, out); },
         {"square"}},
        {"point beside the box", [](auto& w, auto& out) { w.overlap_point({1.1f, 0}, all_layers, out); }, {}},
        {"point inside the circle's bounds, outside the circle",
         [](auto& w, auto& out) { w.overlap_point({5.9f, 0.9f}, all_layers, out); }, {}},
        {"flat box between them", [](auto& w, auto& out) { w.overlap_box({2.5f, 2.5f}, {8, 0.2f}, 0, all_layers, out); },
         {}},
        {"the same box turned 45 degrees crosses the square only",
         [](auto& w, auto& out) { w.overlap_box({2.5f, 2.5f}, {8, 0.2f}, 45, all_layers, out); }, {"square"}},
        {"negative radius", [](auto& w, auto& out) { w.overlap_circle({0, 0}, -1, all_layers, out); }, {}},
    };
    for (const auto& c : cases) {
        // The three null entries would crash names() if a query left them in place, even one that
        // finds nothing, such as the negative radius.
        found.assign(3, nullptr);  // a reused buffer is cleared first
        c.query(world(), found);
        EXPECT_EQ(names(), c.expected) << c.what;
    }
}

TEST_F(Physics_Query_Test, LayersFilterOverlapsAndRays) {
    square->layer = layer("Obstacle");
    ball->layer = layer("Character");
    struct Case {
        Layer_Mask mask;
        Names overlap;
        const char* ray_hit;
    };
    for (const Case& c : {Case{layer_mask({"Obstacle"}), {"square"}, "square"},
                          Case{layer_mask({"Character"}), {"ball"}, "ball"},
                          Case{layer_mask({"Obstacle", "Character"}), {"square", "ball"}, "square"},
                          Case{layer_mask({"Trigger"}), {}, nullptr}}) {
        // The circle spans x -0.5 to 5.5 and touches both shapes, so the mask alone decides which
        // are listed.
        world().overlap_circle({2.5f, 0}, 3, c.mask, found);
        EXPECT_EQ(names(), c.overlap) << c.mask;
        // The ray meets the square first and the ball behind it. With only Character in the mask
        // it must pass through the square and report the ball.
        const auto hit = world().raycast({-5, 0}, {1, 0}, 20, c.mask);
        // EXPECT_STREQ accepts two null pointers as equal, which is how the case without a hit
        // passes.
        EXPECT_STREQ(hit ? hit->object->name.c_str() : nullptr, c.ray_hit) << c.mask;
    }
}

TEST_F(Physics_Query_Test, RayReportsTheNearestEntryPoint) {
    // Travelling left from x 10, the ray enters the ball at x 6 after 4 units, and 4 / 20 gives
    // the fraction 0.2. If the direction's length of 2 counted, the distance or the fraction would
    // come out differently.
    const auto hit = world().raycast({10, 0}, {-2, 0}, 20, all_layers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, ball);
    EXPECT_NEAR(hit->point.x, 6, 1e-4);
    // The normal points out of the ball, back towards the start of the ray.
    EXPECT_NEAR(hit->normal.x, 1, 1e-4);
    EXPECT_NEAR(hit->distance, 4, 1e-4) << "the direction need not be a unit vector";
    EXPECT_NEAR(hit->fraction, 0.2f, 1e-5);

    EXPECT_FALSE(world().raycast({10, 0}, {-1, 0}, 3.9f, all_layers)) << "stops short of the ball";
    // From the left the square's face at x -1 comes before the ball's edge at x 4.
    EXPECT_EQ(world().linecast({-3, 0}, {10, 0}, all_layers)->object, square);
    // The free gap runs from x 1 to x 4, and this line stays inside it.
    EXPECT_FALSE(world().linecast({2, 0}, {3.9f, 0}, all_layers)) << "clear line of sight";
}

TEST_F(Physics_Query_Test, RayStartingInsideAShapeMissesItButPointOverlapFindsIt) {
    // The pointer test of a drag must ask with overlap_point, not with a short ray.
    EXPECT_FALSE(world().raycast({0, 0}, {1, 0}, 0.1f, all_layers));
    world().overlap_point({0, 0}, all_layers, found);
    EXPECT_EQ(names(), Names{"square"});
    // The ray starts inside the square, so the square is skipped and the ball, 4 units away, is
    // the first hit.
    const auto out_of_one_into_the_other = world().raycast({0, 0}, {1, 0}, 10, all_layers);
    ASSERT_TRUE(out_of_one_into_the_other);
    EXPECT_EQ(out_of_one_into_the_other->object, ball);
}

TEST_F(Physics_Query_Test, DegenerateRaysHitNothing) {
    // With valid arguments the rays from x -5 would hit the square after 4 units, so an empty
    // answer comes from the bad argument and not from a ray that misses.
    const float nan = std::nanf("");
    EXPECT_FALSE(world().raycast({-5, 0}, {0, 0}, 10, all_layers)) << "zero direction";
    EXPECT_FALSE(world().raycast({-5, 0}, {1, 0}, 0, all_layers)) << "zero length";
    EXPECT_FALSE(world().raycast({-5, 0}, {1, 0}, -10, all_layers)) << "negative length";
    EXPECT_FALSE(world().raycast({nan, 0}, {1, 0}, 10, all_layers)) << "not a number";
    EXPECT_FALSE(world().linecast({-5, 0}, {-5, 0}, all_layers)) << "a line of no length";
}

TEST_F(Physics_Query_Test, QueriesFollowCodeMovesShapeChangesAndLifetime) {
    ball->set_position({0, 5, 0});
    EXPECT_EQ(world().overlap_point({0, 5}, all_layers, found), 1u) << "moved by code, no step";

    // The width grows from 2 to 4, so the half width is 2 and x 1.5 is now inside, where before
    // the edge was at 1.
    square->get<Box_Collider>()->set_size({4, 1});
    EXPECT_EQ(world().overlap_point({1.5f, 0}, all_layers, found), 1u) << "resized";
    square->local_scale = {2, 2};  // a field: seen from the next frame, or after sync()
    // Scale 2 doubles the half width to 4, which brings x 3.5 inside. A plain field cannot
    // announce its change, hence the explicit sync.
    world().sync();
    EXPECT_EQ(world().overlap_point({3.5f, 0}, all_layers, found), 1u) << "scaled with its object";

    Game_Object& twice = object_at("twice", {-10, 0});
    twice.add<Box_Collider>(Vec2{1, 1});
    twice.add<Circle_Collider>(1.0f);
    world().overlap_circle({-10, 0}, 0.1f, all_layers, found);
    EXPECT_EQ(names(), Names{"twice"}) << "one object with two colliders is listed once";

    twice.get<Circle_Collider>()->enabled = false;
    twice.get<Box_Collider>()->enabled = false;
    // enabled is a plain field as well, so a step is needed before the queries see the change.
    engine.step(1.0f / 60);
    EXPECT_EQ(world().overlap_circle({-10, 0}, 0.1f, all_layers, found), 0u) << "disabled colliders, next frame";

    // The scaled square reached from x -4 to 4, so the ray below would have hit it after 1 unit
    // had it still been there. The ball was moved up to y 5 and is out of the way.
    engine.scene().destroy(*square);
    EXPECT_EQ(world().overlap_point({0, 0}, all_layers, found), 0u) << "destroyed this frame";
    EXPECT_FALSE(world().raycast({-5, 0}, {1, 0}, 4.9f, all_layers)) << "destroyed this frame";
}

// Out of the solid world, yet overlaps still find it where its object now is.
TEST_F(Physics_Query_Test, ColliderMeetingTriggersOnlyIsFoundByOverlapsNotRays) {
    Game_Object& cat = circle("cat", {0, 8}, 0.5f);
    cat.get<Collider>()->set_meets_triggers_only(true);
    world().overlap_circle({0, 8}, 0.1f, all_layers, found);
    EXPECT_EQ(names(), Names{"cat"});
    cat.set_position({3, 8, 0});
    // The first move is followed by a step and the second is not, so the checks cover both a
    // stepped position and a fresh one.
    engine.step(1.0f / 60);
    cat.set_position({6, 8, 0});
    EXPECT_EQ(world().overlap_point({0, 8}, all_layers, found), 0u) << "left its first place";
    world().overlap_point({6.2f, 8}, all_layers, found);
    EXPECT_EQ(names(), Names{"cat"}) << "moved by code, no step";
    // The cat's edge at x 5.5 lies on the ray, so only its triggers-only setting keeps it from
    // being hit.
    EXPECT_FALSE(world().raycast({3, 8}, {1, 0}, 10, all_layers));
    engine.scene().destroy(cat);
    EXPECT_EQ(world().overlap_point({6.2f, 8}, all_layers, found), 0u) << "destroyed this frame";
}

TEST_F(Physics_Query_Test, TriggersAreFoundOnTheirLayer) {
    Game_Object& handle = box("handle", {0, -3}, {1, 1}, true, layer("Trigger"));
    world().overlap_point({0, -3}, layer_mask({"Trigger"}), found);
    // Comparing the whole list also checks that nothing else is on the Trigger layer at that
    // point.
    EXPECT_EQ(found, std::vector<Game_Object*>{&handle});
}

TEST(Physics_Layers, NamesMasksAndUnknownNames) {
    // A local table, so filling it up leaves the global layers as they were.
    Physics_Layers layers;
    EXPECT_EQ(layers.index_of("Default"), 0);
    // Each name sets the bit of its index: Obstacle is 1 and Trigger is 3, so the mask is 2 + 8 =
    // 10.
    EXPECT_EQ(layers.mask({"Obstacle", "Trigger"}), (1u << 1) | (1u << 3));
    const int added = layers.add("Porter");
    EXPECT_EQ(layers.add("Porter"), added) << "adding twice keeps one index";
    EXPECT_EQ(layers.name_of(added), "Porter");

    std::vector<std::string> errors;
    // The listener holds a reference to the local list of errors, so it has to be removed before
    // the test ends.
    const int listener = add_log_listener([&](const std::string& m, const std::string&, Log_Type type) {
        if (type == Log_Type::error) errors.push_back(m);
    });
    set_log_to_stderr(false);
    // The unknown name logs an error and adds no bit, while the known name still counts.
    EXPECT_EQ(layers.mask({"Obstacle", "Nowhere"}), 1u << 1);
    while (layers.count() < Physics_Layers::max_layers) layers.add(std::to_string(layers.count()));
    // A full table refuses the name with -1 and logs the second expected error.
    EXPECT_EQ(layers.add("One too many"), -1);
    set_log_to_stderr(true);
    remove_log_listener(listener);
    EXPECT_EQ(errors.size(), 2u);

    // Setting one order of the pair must hold for the reverse order too, and must leave layer 1
    // colliding with itself.
    layers.set_collides(1, 2, false);
    EXPECT_FALSE(layers.collides(2, 1));
    EXPECT_TRUE(layers.collides(1, 1));
}

}  // namespace
