#pragma once
// The Box2D side of Physics_World, shared by the physics sources only. Game code
// never includes this; it sees the world through physics_world.h.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics_body.h"
#include "platform/physics_collider.h"
#include "platform/physics_layers.h"
#include "platform/physics_world.h"
#include "platform/scene.h"

namespace platform {

// A Box2D body and the pose it last had in common with its object, so that a move
// made by code is noticed and pushed.
struct Body_Link {
    b2Body* body = nullptr;
    Vec2 position;
    float rotation = 0;  // degrees
    size_t index = 0;  // its place in the world's list of bodies
};

struct Collider_Link {
    uint64_t serial = 0;  // creation order; never reused, so pairs can name colliders safely
    b2Fixture* fixture = nullptr;
    Rigid_Body* host = nullptr;
    bool host_dirty = true;
    Body_Link own;  // the static body of a collider without a rigid body
    int zone_proxy = b2_nullNode;  // its place in zone_only, if it meets triggers only
    size_t index = 0;  // its place in the world's list of colliders
    int pair_count = 0;  // trigger pairs it is in
    int built_layer = 0;
    Vec2 built_scale{1, 1};
    uint32_t build_count = 0;  // fixtures made, so one rebuilt at a freed address reads as new
    // What the trigger search last saw of it: a pair of two colliders seen unchanged
    // since still touches, or still does not.
    struct Seen {
        bool searched = false;  // in a broad phase, where the search finds it
        bool trigger = false;
        uint32_t build = 0;
        b2Transform at{b2Vec2_zero, b2Rot(0)};
        b2AABB box{};  // its box then, the same while it stands
    } seen;
    bool changed = false;  // since the last search; scratch of find_pairs
};

// Two colliders touching, at least one a trigger; `first` < `second` by serial.
// A pair is dropped before either collider goes, so the pointers stay good.
struct Trigger_Pair {
    uint64_t first = 0, second = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool announced = false;  // its enter was delivered
};

// An enter or exit waiting for dispatch. It holds handles, not colliders: it may wait
// across frames while the game is paused, and its objects may be gone by then.
struct Trigger_Event {
    bool enter = true;
    bool announced = false;
    uint64_t first = 0, second = 0;
    Handle<Game_Object> a, b;
};

struct Physics_World_Impl : b2ContactFilter {
    Physics_World_Impl();
    ~Physics_World_Impl() override;

    // Solid contacts only: triggers are found by find_pairs, for every kind of body.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void add_body(Rigid_Body& body);
    void remove_body(Rigid_Body& body);
    void add_collider(Collider& collider);
    void remove_collider(Collider& collider);

    void sync();
    // Queries place everything once a frame, and again after a collider or body
    // came, went or changed, or an object was moved, turned, re-parented or toggled
    // through its methods: a frame of many queries costs one walk.
    void sync_for_queries() {
        if (!placed || placed_at != Game_Object::placement_count()) sync();
    }
    void simulate(float dt);
    void write_back();

    void build(Collider& collider);
    void drop_fixture(Collider& collider);
    // True when the body was moved.
    bool place(Body_Link& link, const Game_Object::Pose& pose, bool wake);
    // Broad-phase candidates of the box, from the world and from zone_only.
    void query(const b2AABB& box);

    // Trigger contacts.
    void find_pairs();
    void note_changes();
    void pairs_of_moved_trigger(Collider& trigger);
    void pairs_of_moved_collider(Collider& collider);
    void add_if_touching(Collider& trigger, Collider& other);
    void sort_found();
    void dispatch();
    void end_pairs(const Collider& collider, std::vector<Trigger_Event>& exits);
    void deliver_exit(const Trigger_Event& event);
    static Trigger_Event event_for(const Trigger_Pair& pair, bool enter);

    // Queries: candidates from the broad phase, exact hits kept in `hits`, then each
    // object listed once in the order its collider was created.
    bool counts(b2Fixture* fixture, Layer_Mask mask) const;
    void gather(const b2AABB& box);
    void hit(b2Fixture* fixture);
    size_t hand_out(std::vector<Game_Object*>& out);
    size_t overlap_shape(const b2Shape& shape, Layer_Mask mask, std::vector<Game_Object*>& out);

    // Leaving bodies and colliders empty their place in the lists, which close up
    // before the next walk: removing one at a time from the middle made tearing down
    // a big scene quadratic. Walks skip empty places.
    void close_up();
    // The colliders on the object, which a body of that object hosts.
    template <class F>
    static void for_colliders_of(Game_Object& object, F f) {
        for (const auto& b : object.behaviours())
            if (auto* c = dynamic_cast<Collider*>(b.get()); c && c->world_) f(*c);
    }

    b2World world{b2Vec2(0, 0)};
    // Colliders that meet triggers only. Box2D pairs every moved proxy with all it
    // overlaps, so a crowd there costs the square of its size; here nothing pairs.
    b2DynamicTree zone_only;
    std::vector<Rigid_Body*> bodies;
    std::vector<Collider*> colliders;
    size_t emptied = 0;  // places left empty in bodies and colliders
    uint64_t next_serial = 1;
    bool placed = false;  // since the last change the physics can see
    // A fixture was made, dropped or moved since the last step.
    bool fixtures_moved = true;
    uint64_t placed_at = 0;

    std::vector<Trigger_Pair> pairs;  // touching now, sorted
    std::vector<Trigger_Pair> found;  // scratch of find_pairs
    // Scratch of find_pairs: what changed since the last search, and the triggers that did not.
    std::vector<Collider*> moved_triggers, moved_others, steady_triggers;
    std::vector<Trigger_Pair> sorted;  // scratch of sort_found
    std::vector<size_t> place_starts;  // scratch of sort_found
    std::vector<Trigger_Event> events;
    std::vector<Trigger_Event> enters;  // scratch of find_pairs

    std::vector<b2Fixture*> candidates;
    std::vector<std::pair<uint64_t, Game_Object*>> hits;

    // A dynamic body weighs its set mass whatever its fixtures; Box2D recomputes mass
    // on every fixture or type change, so this follows each of them.
    static void apply_mass(Rigid_Body& body);
};

inline bool meets_zones_only(const Collider& c) { return c.meets_triggers_only() && !c.is_trigger(); }

inline b2AABB aabb_of(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

// An upright box: its box in the world, less its skin, is the shape itself.
inline bool upright_box(const b2Shape& shape, const b2Transform& at) {
    if (shape.GetType() != b2Shape::e_polygon || at.q.s != 0 || at.q.c != 1) return false;
    const auto& p = static_cast<const b2PolygonShape&>(shape);
    const b2Vec2* v = p.m_vertices;
    return p.m_count == 4 && v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x;
}

// A shape that reaches well into an upright box: a circle with its centre inside
// it, or another upright box crossing it on both axes.
inline bool deep_in_box(const b2Shape& shape, const b2AABB& shape_box, const b2Transform& at, const b2Shape& box_shape,
                        const b2AABB& box, const b2Transform& box_at, float margin) {
    if (!upright_box(box_shape, box_at)) return false;
    const float r = box_shape.m_radius;
    const b2Vec2 lo{box.lowerBound.x + r + margin, box.lowerBound.y + r + margin};
    const b2Vec2 hi{box.upperBound.x - r - margin, box.upperBound.y - r - margin};
    if (shape.GetType() == b2Shape::e_circle) {
        const b2Vec2 c = b2Mul(at, static_cast<const b2CircleShape&>(shape).m_p);
        return c.x > lo.x && c.x < hi.x && c.y > lo.y && c.y < hi.y;
    }
    if (!upright_box(shape, at)) return false;
    const float s = shape.m_radius;
    return shape_box.upperBound.x - s > lo.x && shape_box.lowerBound.x + s < hi.x &&
           shape_box.upperBound.y - s > lo.y && shape_box.lowerBound.y + s < hi.y;
}

// Boxes this close may still touch once rounding is allowed for.
inline constexpr float overlap_margin = 1e-3f;

inline bool boxes_apart(const b2AABB& a, const b2AABB& b) {
    return b.lowerBound.x - a.upperBound.x > overlap_margin || a.lowerBound.x - b.upperBound.x > overlap_margin ||
           b.lowerBound.y - a.upperBound.y > overlap_margin || a.lowerBound.y - b.upperBound.y > overlap_margin;
}

// Box2D's exact test behind cheap ones: the broad phase hands out every shape whose
// fattened box meets, and most lie well apart, which their own boxes show at a
// fraction of the exact test's cost; and a cat well inside a room's zone overlaps
// it. The margin keeps rounding on the exact side.
inline bool shapes_overlap(const b2Shape& a, const b2AABB& a_box, const b2Transform& xa, const b2Fixture& b) {
    constexpr float margin = overlap_margin;
    const b2AABB b_box = aabb_of(b);
    if (boxes_apart(a_box, b_box)) return false;
    const b2Shape& bs = *b.GetShape();
    const b2Transform& xb = b.GetBody()->GetTransform();
    if (deep_in_box(a, a_box, xa, bs, b_box, xb, margin) || deep_in_box(bs, b_box, xb, a, a_box, xa, margin)) return true;
    return b2TestOverlap(&a, 0, &bs, 0, xa, xb);
}

inline Collider* collider_of(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

inline bool layers_collide(const Collider_Link& a, const Collider_Link& b) {
    return physics_layers().collides(a.built_layer, b.built_layer);
}

// Box2D cannot build a polygon of no area; a flat box keeps a sliver of thickness.
inline constexpr float min_half_extent = 0.001f;

// Collects what the broad phase finds; the exact tests come after.
struct Fixture_Gatherer : b2QueryCallback {
    std::vector<b2Fixture*>* out = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
        out->push_back(fixture);
        return true;
    }
    const b2DynamicTree* tree = nullptr;
    bool QueryCallback(int32 proxy) {
        out->push_back(static_cast<b2Fixture*>(tree->GetUserData(proxy)));
        return true;
    }
};

inline constexpr float degrees_per_radian = 57.29577951308232f;

}  // namespace platform
