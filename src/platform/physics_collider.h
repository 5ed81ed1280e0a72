#pragma once
// Colliders give an object a shape in the physics world. A collider moves with the
// rigid body on its own object; without one it is static and follows its object
// when code moves it. A solid collider blocks other solids; a trigger blocks
// nothing and reports overlaps to the behaviours of both objects after the step
// (on_trigger_enter / on_trigger_exit). Shapes are in the object's local space,
// scaled by its scale. Changes made through the setters, to the object's layer or
// to its scale take effect before the next step or query.
#include <cstdint>
#include <memory>

#include "platform/math.h"
#include "platform/scene.h"

namespace platform {

class Physics_World;
class Rigid_Body;
struct Physics_World_Impl;
struct Collider_Link;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger);
    // A collider without a rigid body that only trigger zones and overlap queries
    // need to find: solid bodies and rays pass through it, and it is never paired
    // with other colliders, so a crowd of them moving costs no more than each move.
    bool meets_triggers_only() const { return meets_triggers_only_; }
    void set_meets_triggers_only(bool only);
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset);

    // The body it moves with, or null while it is static.
    Rigid_Body* attached_body() const;

    void awake() override;
    void on_destroy() override;

protected:
    enum class Shape { box, circle };
    Collider(Shape shape, Vec2 size, float radius, Vec2 offset);
    void set_shape(Vec2 size, float radius);
    Vec2 size_;
    float radius_;

private:
    friend struct Physics_World_Impl;
    void changed();
    Shape shape_;
    Vec2 offset_;
    bool trigger_ = false;
    bool meets_triggers_only_ = false;
    bool dirty_ = true;
    Physics_World* world_ = nullptr;
    std::unique_ptr<Collider_Link> link_;
};

class Box_Collider : public Collider {
public:
    explicit Box_Collider(Vec2 size = {1, 1}, Vec2 offset = {});
    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { set_shape(size, radius_); }
};

class Circle_Collider : public Collider {
public:
    explicit Circle_Collider(float radius = 0.5f, Vec2 offset = {});
    float radius() const { return radius_; }
    void set_radius(float radius) { set_shape(size_, radius); }
};

}  // namespace platform
