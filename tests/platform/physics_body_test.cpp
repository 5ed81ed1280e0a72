/*
 * Drives bodies through whole engine frames and compares where they end up with speed times time,
 * at 60 frames to the second. Objects are built through the fixture's helpers, given a velocity,
 * force or impulse, and stepped; positions are then read from the object and not from the body, so
 * the copy back from physics is tested too. Tests that loop over cases destroy their objects and
 * run one more frame, so that nothing is left to touch the next case.
 */
#include "physics_fixture.h"

using namespace physics_test;

namespace {

class Physics_Body_Test : public Physics_Test {};

TEST_F(Physics_Body_Test, EachKindMovesByVelocityOrStays) {
    struct Case {
        Body_Kind kind;
        float expected_x;
    };
    for (const Case& c : {Case{Body_Kind::dynamic_body, 2.0f}, Case{Body_Kind::kinematic_body, 2.0f},
                          Case{Body_Kind::static_body, 0.0f}}) {
        Game_Object& o = circle("mover", {0, 0}, 0.25f);
        o.local_position.z = 3.5f;
        auto& body = o.add<Rigid_Body>(c.kind);
        body.set_velocity({2, 0});
        frames(60);
        // 60 frames of 1/60 s at speed 2 make 2 units. The static body is given the same velocity
        // and must ignore it.
        EXPECT_NEAR(o.position().x, c.expected_x, 1e-3) << static_cast<int>(c.kind);
        EXPECT_NEAR(o.position().y, 0, 1e-4);
        EXPECT_EQ(o.position().z, 3.5f) << "depth is the game's, physics keeps it";
        engine.scene().destroy(o);
        frames(1, 0);
    }
}

TEST_F(Physics_Body_Test, ImpulseChangesVelocityByImpulseOverMassWhateverTheShape) {
    struct Case {
        float radius;
        float mass;
        float expected_speed;
    };
    // Speed gained is impulse over mass: 3 / 1 = 3 for both the small and the large circle, and 3
    // / 2 = 1.5 for mass 2. A mass worked out from the area would set the first two apart.
    for (const Case& c : {Case{0.1f, 1, 3}, Case{2.0f, 1, 3}, Case{0.5f, 2, 1.5f}}) {
        Game_Object& o = circle("o", {0, 0}, c.radius);
        auto& body = o.add<Rigid_Body>();
        body.set_mass(c.mass);
        body.add_impulse({3, 0});
        // No frame has run since the impulse, so it has to show in the velocity at once, unlike a
        // force, which acts over a step.
        EXPECT_NEAR(body.velocity().x, c.expected_speed, 1e-4) << c.radius << " " << c.mass;
        engine.scene().destroy(o);
        frames(1, 0);
    }
}

TEST_F(Physics_Body_Test, TimeScaleZeroFreezesBodiesAndForcesDoNotPileUp) {
    Game_Object& o = circle("o", {0, 0}, 0.25f);
    auto& body = o.add<Rigid_Body>();
    body.set_velocity({1, 0});
    frames(1);
    const Vec3 before = o.position();

    engine.set_time_scale(0);
    for (int i = 0; i < 30; ++i) {
        body.add_force({60, 0});
        engine.step(1.0f / 60);
    }
    EXPECT_EQ(o.position(), before);
    EXPECT_FLOAT_EQ(body.velocity().x, 1);

    engine.set_time_scale(1);
    body.add_force({60, 0});
    frames(1);
    // One frame of force 60 on mass 1 adds 1 to the speed, not 31.
    EXPECT_NEAR(body.velocity().x, 2, 1e-3);
    EXPECT_GT(o.position().x, before.x);
}

TEST_F(Physics_Body_Test, SolidsBlockDynamicBodiesUnlessTriggerOrLayersApart) {
    const int ghost = physics_layers().add("Ghost");
    physics_layers().set_collides(ghost, layer("Obstacle"), false);
    struct Case {
        const char* name;
        bool wall_is_trigger;
        int mover_layer;
        bool blocked;
        bool wall_meets_triggers_only = false;
    };
    for (const Case& c : {Case{"solid wall", false, 0, true}, Case{"trigger wall", true, 0, false},
                          Case{"layers that do not collide", false, ghost, false},
                          Case{"wall meeting triggers only", false, 0, false, true}}) {
        Game_Object& wall = box("wall", {2, 0}, {0.5f, 4}, c.wall_is_trigger, layer("Obstacle"));
        wall.get<Collider>()->set_meets_triggers_only(c.wall_meets_triggers_only);
        Game_Object& mover = circle("mover", {0, 0}, 0.25f, false, c.mover_layer);
        auto& body = mover.add<Rigid_Body>();
        for (int i = 0; i < 90; ++i) {
            // Contact with the wall takes the speed away, so it is set again each frame.
            // Unblocked, 90 frames at speed 4 carry the mover 6 units, well past the 4 checked
            // below; blocked, its centre stops near 2 - 0.25 - 0.25 = 1.5.
            body.set_velocity({4, 0});
            engine.step(1.0f / 60);
        }
        if (c.blocked)
            EXPECT_LT(mover.position().x, 1.76f) << c.name;
        else
            EXPECT_GT(mover.position().x, 4.0f) << c.name;
        engine.scene().destroy(wall);
        engine.scene().destroy(mover);
        frames(1, 0);
    }
}

// A world of colliders alone (the colony) skips Box2D's step while nothing moves;
// a wall moved meanwhile, and a body that comes later, meet where they stand.
TEST_F(Physics_Body_Test, WallsThatStoodAloneStillBlockABodyThatComes) {
    Game_Object& wall = box("wall", {5, 0}, {0.5f, 4}, false, layer("Obstacle"));
    frames(30);
    // Had physics kept the wall at 5, the mover would run on to about 4.5, so the limit of 1.76
    // below proves that the new place counts.
    wall.local_position = {2, 0, 0};
    frames(30);
    Game_Object& mover = circle("mover", {0, 0}, 0.25f);
    auto& body = mover.add<Rigid_Body>();
    for (int i = 0; i < 90; ++i) {
        body.set_velocity({4, 0});
        engine.step(1.0f / 60);
    }
    EXPECT_LT(mover.position().x, 1.76f);
    EXPECT_GT(mover.position().x, 1.4f) << "it got as far as the wall";
}

TEST_F(Physics_Body_Test, MovingTheObjectByCodePlacesTheBody) {
    Game_Object& o = circle("o", {0, 0}, 0.25f);
    auto& body = o.add<Rigid_Body>();
    body.set_velocity({1, 0});
    frames(30);
    // The jump replaces the position but not the velocity: the next 30 frames at speed 1 add 0.5
    // to the new x of 10.
    o.set_position({10, 5, 0});
    frames(30);
    EXPECT_NEAR(o.position().x, 10.5f, 1e-3);
    EXPECT_NEAR(o.position().y, 5, 1e-4);
}

TEST_F(Physics_Body_Test, InactiveOrUnsimulatedBodiesStandStillAndAreNotFound) {
    std::vector<Game_Object*> found;
    Game_Object& o = circle("o", {0, 0}, 0.25f);
    auto& body = o.add<Rigid_Body>();
    body.set_velocity({1, 0});

    o.set_active(false);
    frames(30);
    EXPECT_EQ(o.position().x, 0);
    EXPECT_EQ(world().overlap_point({0, 0}, all_layers, found), 0u);

    o.set_active(true);
    body.set_simulated(false);
    frames(30);
    EXPECT_EQ(o.position().x, 0);
    EXPECT_EQ(world().overlap_point({0, 0}, all_layers, found), 0u);

    body.set_simulated(true);
    frames(30);
    // Only these last 30 frames count, 30 / 60 = 0.5; the 60 frames spent inactive or unsimulated
    // are not made up for.
    EXPECT_NEAR(o.position().x, 0.5f, 1e-3) << "it keeps the velocity it had";
}

TEST_F(Physics_Body_Test, ChildOfAMovingBodyKeepsItsStaticColliderUnderIt) {
    std::vector<Game_Object*> found;
    Game_Object& parent = object_at("parent", {0, 0});
    parent.add<Rigid_Body>().set_velocity({1, 0});
    Game_Object& child = engine.scene().create("handle", &parent);
    child.local_position = {0, 1, 0};
    // The child has no body of its own, so its collider has to follow the parent's. After 60
    // frames at speed 1 it is found at (1, 1) and no longer at (0, 1).
    child.add<Box_Collider>(Vec2{0.2f, 0.2f}).set_trigger(true);
    frames(60);
    ASSERT_EQ(world().overlap_point({1, 1}, all_layers, found), 1u);
    EXPECT_EQ(found[0], &child);
    EXPECT_EQ(world().overlap_point({0, 1}, all_layers, found), 0u);
}

TEST_F(Physics_Body_Test, BodiesKeptAcrossASceneChangeGoInertSafely) {
    engine.register_scene("Next", [](Scene&) {});
    Game_Object& kept = circle("kept", {0, 0}, 0.5f);
    auto& body = kept.add<Rigid_Body>();
    Game_Object& zone = box("zone", {0, 0}, {2, 2}, true);
    zone.add<Trigger_Recorder>();
    // This frame lets the circle and the zone meet, so the scene is left with a contact still
    // open.
    frames(1);
    engine.keep_across_scenes(kept);
    engine.load_scene_now("Next");
    // The body was made in the scene just left. Calls on it must still be accepted, but they
    // change nothing: the velocity reads 0 and the object stays put.
    body.set_velocity({1, 0});
    body.add_impulse({1, 0});
    frames(2);
    EXPECT_EQ(body.velocity().x, 0);
    EXPECT_EQ(kept.position().x, 0);
    engine.scene().destroy(kept);
    frames(1);
}

}  // namespace
