#pragma once
// A rigid body makes its object part of the physics simulation. Dynamic bodies are
// moved by velocity, impulses and forces and write their position back to the
// object after each step; kinematic bodies move by velocity alone and push dynamic
// ones; static bodies only follow their object. Moving the object by code always
// wins: the body is placed there before the next step or query.
//
// A dynamic body weighs `mass()` (1 unless set) whatever the size of its colliders,
// so an impulse J changes its velocity by J / mass.
#include <memory>

#include "platform/math.h"
#include "platform/scene.h"

namespace platform {

class Physics_World;
struct Physics_World_Impl;
struct Body_Link;

enum class Body_Kind { dynamic_body, kinematic_body, static_body };

class Rigid_Body : public Behaviour {
public:
    explicit Rigid_Body(Body_Kind kind = Body_Kind::dynamic_body);
    ~Rigid_Body() override;

    Body_Kind kind() const { return kind_; }
    void set_kind(Body_Kind kind);

    // World units per second. Static bodies keep a zero velocity.
    Vec2 velocity() const;
    void set_velocity(Vec2 velocity);
    void add_impulse(Vec2 impulse);
    // A push over the coming frame only; dropped if the game is paused that frame.
    void add_force(Vec2 force);

    float mass() const { return mass_; }
    // Ignored unless positive.
    void set_mass(float mass);

    bool fixed_rotation() const { return fixed_rotation_; }
    void set_fixed_rotation(bool fixed);

    // A body that is not simulated (or whose behaviour or object is inactive) takes
    // no part in collisions, triggers or queries until it is simulated again.
    bool simulated() const { return simulated_; }
    void set_simulated(bool simulated);

    void awake() override;
    void on_destroy() override;

private:
    friend struct Physics_World_Impl;
    Body_Kind kind_;
    float mass_ = 1;
    bool fixed_rotation_ = true;
    bool simulated_ = true;
    Physics_World* world_ = nullptr;
    std::unique_ptr<Body_Link> link_;
};

}  // namespace platform
