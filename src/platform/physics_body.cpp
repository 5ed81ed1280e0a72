/*
 * Ties a Rigid_Body to its Box2D body. Kind, mass and flags are stored here, so they can be set
 * before awake, when add_body reads them; velocity, impulses and forces go straight to the Box2D
 * body and are dropped while there is none. remove_body undoes the link on destruction, and
 * apply_mass restores the chosen mass after Box2D calls that recompute it.
 */
#include "platform/physics_body.h"

#include <algorithm>

#include "platform/physics_world_impl.h"

namespace platform {
namespace {

b2BodyType box2d_type(Body_Kind kind) {
    switch (kind) {
        case Body_Kind::dynamic_body: return b2_dynamicBody;
        case Body_Kind::kinematic_body: return b2_kinematicBody;
        case Body_Kind::static_body: return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace

Rigid_Body::Rigid_Body(Body_Kind kind) : kind_(kind), link_(std::make_unique<Body_Link>()) {}
Rigid_Body::~Rigid_Body() = default;

void Rigid_Body::awake() {
    world_ = &scene().physics();
    world_->impl_->add_body(*this);
}

void Rigid_Body::on_destroy() {
    if (world_) world_->impl_->remove_body(*this);
}

void Rigid_Body::set_simulated(bool simulated) {
    simulated_ = simulated;
    if (world_) world_->impl_->placed = false;
}

void Rigid_Body::set_kind(Body_Kind kind) {
    kind_ = kind;
    if (world_) world_->impl_->placed = false;
    if (!link_->body) return;
    link_->body->SetType(box2d_type(kind));
    // SetType makes Box2D work the mass out from the fixtures again, so the chosen mass is put
    // back.
    Physics_World_Impl::apply_mass(*this);
}

Vec2 Rigid_Body::velocity() const {
    if (!link_->body) return {};
    const b2Vec2 v = link_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigid_Body::set_velocity(Vec2 velocity) {
    if (link_->body) link_->body->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigid_Body::add_impulse(Vec2 impulse) {
    if (link_->body) link_->body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigid_Body::add_force(Vec2 force) {
    if (link_->body) link_->body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigid_Body::set_mass(float mass) {
    // Written this way round so that NaN is refused too.
    if (!(mass > 0)) return;
    mass_ = mass;
    Physics_World_Impl::apply_mass(*this);
}

void Rigid_Body::set_fixed_rotation(bool fixed) {
    fixed_rotation_ = fixed;
    if (!link_->body) return;
    link_->body->SetFixedRotation(fixed);
    Physics_World_Impl::apply_mass(*this);
}

// Box2D derives mass and inertia from the fixtures; both are then scaled to mass_. A centred 2 by
// 3 box that may rotate has mass 6 and inertia 6.5, so with mass_ 1 its inertia becomes 6.5 * 1 /
// 6, about 1.08. Without fixtures the mass is 0, and the test avoids dividing by it.
void Physics_World_Impl::apply_mass(Rigid_Body& body) {
    b2Body* b = body.link_->body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData mass;
    b->GetMassData(&mass);
    mass.I = mass.mass > 0 ? mass.I * body.mass_ / mass.mass : 0;
    mass.mass = body.mass_;
    b->SetMassData(&mass);
}

void Physics_World_Impl::add_body(Rigid_Body& body) {
    Game_Object& object = body.object();
    const Vec3 position = object.position();
    b2BodyDef def;
    def.type = box2d_type(body.kind_);
    def.position = {position.x, position.y};
    def.angle = object.rotation() / degrees_per_radian;
    def.fixedRotation = body.fixed_rotation_;
    def.enabled = body.simulated_ && body.is_active();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.link_->body = world.CreateBody(&def);
    body.link_->position = position.xy();
    body.link_->rotation = object.rotation();
    apply_mass(body);
    // The index is a slot in bodies. remove_body empties the slot rather than erasing it, so the
    // other bodies' indices stay right.
    body.link_->index = bodies.size();
    bodies.push_back(&body);
    placed = false;
    // Colliders already on the object move over to the new body.
    for_colliders_of(object, [](Collider& c) { c.link_->host_dirty = true; });
}

// Fixtures go before DestroyBody, which would free them and leave the colliders with dangling
// pointers. The host is cleared after drop_fixture, which needs it to find the body. Exits are
// delivered last because handlers run game code, which must find the body fully detached.
void Physics_World_Impl::remove_body(Rigid_Body& body) {
    std::vector<Trigger_Event> exits;
    for_colliders_of(body.object(), [&](Collider& c) {
        if (c.link_->host != &body) return;
        end_pairs(c, exits);
        drop_fixture(c);
        c.link_->host = nullptr;
        c.link_->host_dirty = true;
    });
    world.DestroyBody(body.link_->body);
    body.link_->body = nullptr;
    bodies[body.link_->index] = nullptr;
    ++emptied;
    placed = false;
    body.world_ = nullptr;
    for (const auto& e : exits) deliver_exit(e);
}

}  // namespace platform
