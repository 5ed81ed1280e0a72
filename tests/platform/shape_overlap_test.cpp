#include <gtest/gtest.h>

#include <random>

#include "platform/physics_world_impl.h"

namespace {

// The cheap tests in front of Box2D's exact one must never change its answer: pairs
// of circles, upright boxes and turned boxes, far apart, touching, crossing and one
// inside the other, each against b2TestOverlap.
TEST(Shape_Overlap, AgreesWithTheExactTestForEveryKindOfPair) {
    std::mt19937 rng(7);
    const auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    b2World world({0, 0});
    const auto fixture = [&](int kind, b2Vec2 at, float angle) {
        b2BodyDef def;
        def.position = at;
        def.angle = angle;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        b2PolygonShape box;
        if (kind == 0) {
            circle.m_radius = uniform(0.02f, 0.4f);
            circle.m_p = {uniform(-0.2f, 0.2f), 0};
            return body->CreateFixture(&circle, 1);
        }
        box.SetAsBox(uniform(0.02f, 1.5f), uniform(0.02f, 1.5f), {uniform(-0.2f, 0.2f), 0}, 0);
        return body->CreateFixture(&box, 1);
    };
    int overlapping = 0, apart = 0;
    for (int i = 0; i < 20000; ++i) {
        // Kinds: circle, upright box, turned box; some turns are exactly a quarter.
        const int kind_a = i % 3, kind_b = i / 3 % 3;
        const float angle_a = kind_a == 2 ? (i % 2 ? b2_pi / 2 : uniform(0, 6.28f)) : 0;
        const float angle_b = kind_b == 2 ? uniform(0, 6.28f) : 0;
        b2Fixture* a = fixture(kind_a, {uniform(-1.5f, 1.5f), uniform(-1.5f, 1.5f)}, angle_a);
        b2Fixture* b = fixture(kind_b, {uniform(-1.5f, 1.5f), uniform(-1.5f, 1.5f)}, angle_b);
        const b2Transform& xa = a->GetBody()->GetTransform();
        const bool exact = b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, xa, b->GetBody()->GetTransform());
        ASSERT_EQ(platform::shapes_overlap(*a->GetShape(), platform::aabb_of(*a), xa, *b), exact) << "pair " << i;
        (exact ? overlapping : apart)++;
        world.DestroyBody(a->GetBody());
        world.DestroyBody(b->GetBody());
    }
    EXPECT_GT(overlapping, 2000);
    EXPECT_GT(apart, 2000);
}

}  // namespace
