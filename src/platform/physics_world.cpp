#include "platform/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/physics_world_impl.h"

namespace platform {
namespace {

// A fast frame (or game speed 2) is cut into steps no longer than this, so bodies
// do not pass through thin walls; a very long frame uses bigger steps rather than
// more of them.
constexpr float max_step = 1.0f / 60;
constexpr int max_steps_per_frame = 8;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

}  // namespace

Physics_World::Physics_World() : impl_(std::make_unique<Physics_World_Impl>()) {}
Physics_World::~Physics_World() = default;

void Physics_World::step(float dt) {
    if (!(dt > 0)) {
        // Paused: nothing moves, and the forces of this frame do not pile up.
        impl_->world.ClearForces();
        impl_->placed = false;
        return;
    }
    impl_->sync();
    impl_->simulate(dt);
    impl_->write_back();
    impl_->find_pairs();
    impl_->dispatch();
    impl_->placed = false;  // the next frame's code moves objects by their fields too
}

void Physics_World::sync() { impl_->sync(); }

Physics_World_Impl::Physics_World_Impl() {
    world.SetContactFilter(this);
    // Forces last the whole frame, across its sub-steps.
    world.SetAutoClearForces(false);
}

Physics_World_Impl::~Physics_World_Impl() {
    // Behaviours that outlive the world (kept across a scene change) become inert
    // instead of pointing into it.
    close_up();
    for (auto* b : bodies) {
        b->link_->body = nullptr;
        b->world_ = nullptr;
    }
    for (auto* c : colliders) {
        *c->link_ = Collider_Link{};
        c->world_ = nullptr;
    }
}

void Physics_World_Impl::close_up() {
    if (emptied == 0) return;
    std::erase(bodies, nullptr);
    std::erase(colliders, nullptr);
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->link_->index = i;
    for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->link_->index = i;
    emptied = 0;
}

bool Physics_World_Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    return layers_collide(*collider_of(a)->link_, *collider_of(b)->link_);
}

bool Physics_World_Impl::place(Body_Link& link, const Game_Object::Pose& pose, bool wake) {
    const Vec3 position = pose.position;
    const float rotation = pose.rotation;
    if (position.x == link.position.x && position.y == link.position.y && rotation == link.rotation) return false;
    link.body->SetTransform({position.x, position.y}, rotation / degrees_per_radian);
    link.position = position.xy();
    link.rotation = rotation;
    if (wake) link.body->SetAwake(true);
    // One out of Box2D's broad phase (a zone-only collider) moves nothing there.
    if (link.body->IsEnabled()) fixtures_moved = true;
    return true;
}

void Physics_World_Impl::query(const b2AABB& box) {
    candidates.clear();
    Fixture_Gatherer gatherer;
    gatherer.out = &candidates;
    world.QueryAABB(&gatherer, box);
    gatherer.tree = &zone_only;
    zone_only.Query(&gatherer, box);
}

void Physics_World_Impl::sync() {
    close_up();
    // Objects being destroyed are left alone: their on_destroy takes them out, and
    // sends the exits their trigger contacts owe.
    for (auto* b : bodies) {
        if (b->object().is_destroyed()) continue;
        const bool enabled = b->simulated_ && b->is_active();
        if (b->link_->body->IsEnabled() != enabled) b->link_->body->SetEnabled(enabled);
        if (enabled) place(*b->link_, b->object().pose(), b->kind_ == Body_Kind::dynamic_body);
    }
    for (auto* c : colliders) {
        if (!c) continue;  // left during the walk, through an exit it was sent
        const Game_Object& object = c->object();
        if (object.is_destroyed()) continue;
        Collider_Link& link = *c->link_;
        if (!c->is_active()) {
            if (link.fixture) {
                end_pairs(*c, events);
                drop_fixture(*c);
            }
            continue;
        }
        // One walk up the parents for all three.
        const Game_Object::Pose pose = object.pose();
        if (!link.fixture || c->dirty_ || link.host_dirty || object.layer != link.built_layer ||
            pose.scale != link.built_scale)
            build(*c);
        else if (!link.host && place(link.own, pose, false) && link.zone_proxy != b2_nullNode)
            zone_only.MoveProxy(link.zone_proxy, aabb_of(*link.fixture), b2Vec2_zero);
    }
    placed = true;
    placed_at = Game_Object::placement_count();
}

void Physics_World_Impl::simulate(float dt) {
    // Static colliders never touch one another: without a body (the colony's case)
    // and with nothing moved, a step would only read Box2D's timers.
    if (bodies.empty() && !fixtures_moved) {
        world.ClearForces();
        return;
    }
    fixtures_moved = false;
    const int steps = std::clamp(static_cast<int>(std::ceil(dt / max_step)), 1, max_steps_per_frame);
    const float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) world.Step(h, velocity_iterations, position_iterations);
    world.ClearForces();
}

void Physics_World_Impl::write_back() {
    for (auto* b : bodies) {
        if (!b) continue;
        Game_Object& object = b->object();
        b2Body* body = b->link_->body;
        if (object.is_destroyed() || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = body->GetPosition();
        object.set_position({p.x, p.y, object.position().z});
        if (!b->fixed_rotation_) object.set_rotation(body->GetAngle() * degrees_per_radian);
        // What the object now reads, so that rounding through a parent is not taken for a move.
        b->link_->position = object.position().xy();
        b->link_->rotation = object.rotation();
    }
}

}  // namespace platform
