/*
 * Turns a collider's shape, offset and flags into a Box2D fixture. The setters leave Box2D alone:
 * they mark the collider dirty and the world unplaced, and build later replaces the fixture. It
 * sits on the body of the object's Rigid_Body if there is one, otherwise on a static body the
 * collider owns; link_ records which, and drop_fixture relies on that to take the right one down.
 */
#include "platform/physics_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics_layers.h"
#include "platform/physics_world_impl.h"

namespace platform {
Collider::Collider(Shape shape, Vec2 size, float radius, Vec2 offset)
    : size_(size), radius_(radius), shape_(shape), offset_(offset), link_(std::make_unique<Collider_Link>()) {}
Collider::~Collider() = default;

Box_Collider::Box_Collider(Vec2 size, Vec2 offset) : Collider(Shape::box, size, 0, offset) {}
Circle_Collider::Circle_Collider(float radius, Vec2 offset) : Collider(Shape::circle, {}, radius, offset) {}

void Collider::set_trigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    changed();
}

void Collider::set_meets_triggers_only(bool only) {
    if (only == meets_triggers_only_) return;
    meets_triggers_only_ = only;
    changed();
}

void Collider::set_offset(Vec2 offset) {
    offset_ = offset;
    changed();
}

void Collider::set_shape(Vec2 size, float radius) {
    size_ = size;
    radius_ = radius;
    changed();
}

void Collider::changed() {
    dirty_ = true;
    if (world_) world_->impl_->placed = false;
}

void Collider::awake() {
    world_ = &scene().physics();
    world_->impl_->add_collider(*this);
}

void Collider::on_destroy() {
    if (world_) world_->impl_->remove_collider(*this);
}

void Physics_World_Impl::add_collider(Collider& collider) {
    // Serials rise as colliders are appended, so list order is serial order; sort_found sorts by
    // index and depends on this.
    collider.link_->serial = next_serial++;
    collider.link_->index = colliders.size();
    colliders.push_back(&collider);
    placed = false;
}

void Physics_World_Impl::remove_collider(Collider& collider) {
    std::vector<Trigger_Event> exits;
    end_pairs(collider, exits);
    drop_fixture(collider);
    colliders[collider.link_->index] = nullptr;
    ++emptied;
    collider.world_ = nullptr;
    placed = false;
    // Handlers run game code, so they are called once the collider is out of the list and its
    // fixture is gone.
    for (const auto& e : exits) deliver_exit(e);
}

void Physics_World_Impl::drop_fixture(Collider& collider) {
    Collider_Link& link = *collider.link_;
    if (!link.fixture) return;
    fixtures_moved = true;
    if (link.host) {
        link.host->link_->body->DestroyFixture(link.fixture);
        apply_mass(*link.host);
    } else {
        world.DestroyBody(link.own.body);
        link.own.body = nullptr;
    }
    // The proxy was created with the fixture's pointer, so it must go too or zone_only would keep
    // offering a freed fixture.
    if (link.zone_proxy != b2_nullNode) zone_only.DestroyProxy(link.zone_proxy);
    link.zone_proxy = b2_nullNode;
    link.fixture = nullptr;
}

void Physics_World_Impl::build(Collider& collider) {
    // Must come before the host is looked up again: the old fixture is still on the old host's
    // body.
    drop_fixture(collider);
    fixtures_moved = true;
    Collider_Link& link = *collider.link_;
    Game_Object& object = collider.object();
    if (link.host_dirty) {
        Rigid_Body* host = object.get<Rigid_Body>();
        // A Rigid_Body that has not woken yet has no Box2D body, so the collider starts out
        // static; add_body sets host_dirty to move it over.
        link.host = (host && host->link_->body) ? host : nullptr;
        link.host_dirty = false;
    }

    b2Body* body = nullptr;
    if (link.host) {
        body = link.host->link_->body;
    } else {
        const Vec3 position = object.position();
        b2BodyDef def;
        def.type = b2_staticBody;
        // Out of Box2D's broad phase: it lives in zone_only instead.
        def.enabled = !meets_zones_only(collider);
        def.position = {position.x, position.y};
        def.angle = object.rotation() / degrees_per_radian;
        link.own.body = world.CreateBody(&def);
        link.own.position = position.xy();
        link.own.rotation = object.rotation();
        body = link.own.body;
    }

    const Vec2 scale = object.lossy_scale();
    const b2Vec2 center{collider.offset_.x * scale.x, collider.offset_.y * scale.y};
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (collider.shape_ == Collider::Shape::box) {
        // The absolute value gives a mirrored object a proper box: size 1 at scale -2 has a half
        // extent of 1. The minimum keeps a flat box from collapsing to a line.
        const float hx = std::max(std::abs(collider.size_.x * scale.x) / 2, min_half_extent);
        const float hy = std::max(std::abs(collider.size_.y * scale.y) / 2, min_half_extent);
        box.SetAsBox(hx, hy, center, 0);
        def.shape = &box;
    } else {
        circle.m_p = center;
        // A circle stays round under uneven scale by taking the larger factor: radius 0.5 at scale
        // (1, 3) becomes 1.5.
        circle.m_radius = std::abs(collider.radius_) * std::max(std::abs(scale.x), std::abs(scale.y));
        def.shape = &circle;
    }
    // Bodies are steered by velocity; friction would only make them stick to each other.
    def.friction = 0;
    // Gives the fixture a mass by its area, from which apply_mass scales the inertia.
    def.density = 1;
    def.isSensor = collider.trigger_;
    // Layers are filtered here rather than by Box2D's 16 category bits, so all 32 work.
    if (!layer_bit(object.layer))
        log_error("physics layer out of range on " + object.name + ": " + std::to_string(object.layer));
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    link.fixture = body->CreateFixture(&def);
    if (link.host) apply_mass(*link.host);
    if (!link.host && meets_zones_only(collider)) link.zone_proxy = zone_only.CreateProxy(aabb_of(*link.fixture), link.fixture);

    link.built_layer = object.layer;
    link.built_scale = scale;
    // note_changes compares this count with the one it last saw, so a rebuilt collider is searched
    // again even if it has not moved.
    ++link.build_count;
    collider.dirty_ = false;
}

}  // namespace platform
