#pragma once
// The physics of one scene: a zero-gravity world of the scene's rigid bodies and
// colliders, stepped by the engine with the scaled frame time after the behaviours'
// updates, and the queries the game asks of it. Queries place every body and
// collider where its object now is (including objects created this frame) once a
// frame, and again after a collider or body is added, removed or changed, or an
// object is moved, turned, re-parented or toggled through its methods; a write to
// an object's fields (local_position, local_scale, a behaviour's `enabled`) after
// this frame's first query is seen from the next frame, or after sync(). Queries
// test exact shapes; triggers are included. Results list each object once, in the
// order its collider was created, and skip objects destroyed this frame.
//
// Trigger contacts are found after the simulation and dispatched once it is over,
// so handlers may destroy objects or create bodies freely:
// - exits come before enters; within each, pairs go in creation order of their
//   colliders, and the earlier collider's object hears first;
// - an object's behaviours hear in the order they were added, except those with
//   enabled = false;
// - an enter goes out only if neither object is being destroyed when its turn
//   comes; an object being destroyed hears nothing more;
// - a collider disabled (or whose object or body is deactivated) while touching
//   sends exit to both sides after the next step;
// - a collider destroyed while touching sends exit at once, during its on_destroy,
//   to the other side only, and only if that one is not being destroyed too;
// - an exit is only sent for a pair whose enter was delivered.
#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/physics_layers.h"

namespace platform {

class Game_Object;
class Collider;
class Rigid_Body;
struct Physics_World_Impl;

struct Ray_Hit {
    Game_Object* object = nullptr;
    Vec2 point;
    Vec2 normal;
    float fraction = 0;  // of the ray's length
    float distance = 0;
};

class Physics_World {
public:
    Physics_World();
    ~Physics_World();
    Physics_World(const Physics_World&) = delete;
    Physics_World& operator=(const Physics_World&) = delete;

    // Places what code moved, simulates dt, writes moving bodies back to their
    // objects and dispatches trigger contacts.
    void step(float dt);
    // Places bodies and builds colliders as their objects now are; queries do it themselves.
    void sync();

    // Each fills `out` (cleared first) and returns its size.
    size_t overlap_circle(Vec2 center, float radius, Layer_Mask mask, std::vector<Game_Object*>& out);
    size_t overlap_box(Vec2 center, Vec2 size, float angle_degrees, Layer_Mask mask, std::vector<Game_Object*>& out);
    size_t overlap_point(Vec2 point, Layer_Mask mask, std::vector<Game_Object*>& out);

    // The nearest shape the ray enters. A ray that starts inside a shape does not hit
    // that shape (use overlap_point to find what contains a point). A zero direction,
    // a length that is not positive or an input that is not finite hits nothing.
    std::optional<Ray_Hit> raycast(Vec2 origin, Vec2 direction, float length, Layer_Mask mask);
    std::optional<Ray_Hit> linecast(Vec2 from, Vec2 to, Layer_Mask mask);

private:
    friend class Rigid_Body;
    friend class Collider;
    std::unique_ptr<Physics_World_Impl> impl_;
};

}  // namespace platform
