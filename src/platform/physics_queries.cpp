/*
 * Answers overlap and ray queries on the synced world. An overlap query gathers candidates by
 * bounding box, keeps those that pass the mask and the exact shape test, and has hand_out turn
 * them into a list of objects. The hits and candidates lists belong to the world and are reused,
 * so one query must finish before the next starts. Rays go through Box2D's own ray cast instead.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics_world_impl.h"

namespace platform {
namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

bool Physics_World_Impl::counts(b2Fixture* fixture, Layer_Mask mask) const {
    const Collider* c = collider_of(fixture);
    // The layer is the one the fixture was built with. An index out of range has no bit and so
    // matches no mask, not even all_layers.
    return (layer_bit(c->link_->built_layer) & mask) != 0 && !c->object().is_destroyed();
}

void Physics_World_Impl::gather(const b2AABB& box) {
    hits.clear();
    query(box);
}

void Physics_World_Impl::hit(b2Fixture* fixture) {
    const Collider* c = collider_of(fixture);
    hits.emplace_back(c->link_->serial, &c->object());
}

size_t Physics_World_Impl::hand_out(std::vector<Game_Object*>& out) {
    // Sorting by serial makes the result follow creation order, not the order of the search. Hits
    // (7, A), (3, B), (9, B) come out as B, A: an object with several colliders appears once, at
    // its earliest.
    std::sort(hits.begin(), hits.end());
    out.clear();
    for (const auto& [serial, object] : hits)
        if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
    return out.size();
}

size_t Physics_World_Impl::overlap_shape(const b2Shape& shape, Layer_Mask mask, std::vector<Game_Object*>& out) {
    sync_for_queries();
    // The query shape is already in world coordinates, so it needs no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    gather(box);
    for (b2Fixture* f : candidates)
        if (counts(f, mask) && shapes_overlap(shape, box, identity, *f)) hit(f);
    return hand_out(out);
}

size_t Physics_World::overlap_circle(Vec2 center, float radius, Layer_Mask mask, std::vector<Game_Object*>& out) {
    // Cleared before the checks so that a refused query leaves no stale objects behind.
    out.clear();
    if (!finite(center) || !(radius >= 0) || !std::isfinite(radius)) return 0;
    b2CircleShape circle;
    circle.m_p = {center.x, center.y};
    circle.m_radius = radius;
    return impl_->overlap_shape(circle, mask, out);
}

size_t Physics_World::overlap_box(Vec2 center, Vec2 size, float angle_degrees, Layer_Mask mask,
                                  std::vector<Game_Object*>& out) {
    out.clear();
    if (!finite(center) || !finite(size) || !(size.x >= 0 && size.y >= 0) || !std::isfinite(angle_degrees)) return 0;
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x / 2, min_half_extent), std::max(size.y / 2, min_half_extent), {center.x, center.y},
                 angle_degrees / degrees_per_radian);
    return impl_->overlap_shape(box, mask, out);
}

size_t Physics_World::overlap_point(Vec2 point, Layer_Mask mask, std::vector<Game_Object*>& out) {
    out.clear();
    if (!finite(point)) return 0;
    impl_->sync_for_queries();
    const b2Vec2 p{point.x, point.y};
    impl_->gather({p, p});
    for (b2Fixture* f : impl_->candidates)
        if (impl_->counts(f, mask) && f->TestPoint(p)) impl_->hit(f);
    return impl_->hand_out(out);
}

namespace {

// Box2D reports fixtures in no fixed order. Returning t cuts the ray at the hit, so later reports
// are no farther away and the last one kept is the nearest.
struct Nearest_Hit : b2RayCastCallback {
    const Physics_World_Impl* world = nullptr;
    Layer_Mask mask = 0;
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 0;

    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
        if (!world->counts(f, mask)) return -1;  // look past it
        fixture = f;
        point = p;
        normal = n;
        fraction = t;
        return t;  // only nearer shapes from now on
    }
};

}  // namespace

std::optional<Ray_Hit> Physics_World::raycast(Vec2 origin, Vec2 direction, float length, Layer_Mask mask) {
    const float norm = direction.length();
    if (!finite(origin) || !std::isfinite(norm) || !(norm > 0) || !std::isfinite(length) || !(length > 0))
        return std::nullopt;
    // The direction need not be a unit vector: (3, 4) with length 10 has norm 5, so the end is
    // origin + (6, 8).
    const Vec2 end = origin + direction * (length / norm);
    impl_->sync_for_queries();
    Nearest_Hit nearest;
    nearest.world = impl_.get();
    nearest.mask = mask;
    impl_->world.RayCast(&nearest, {origin.x, origin.y}, {end.x, end.y});
    if (!nearest.fixture) return std::nullopt;
    Ray_Hit hit;
    hit.object = &collider_of(nearest.fixture)->object();
    hit.point = {nearest.point.x, nearest.point.y};
    hit.normal = {nearest.normal.x, nearest.normal.y};
    hit.fraction = nearest.fraction;
    hit.distance = nearest.fraction * length;
    return hit;
}

std::optional<Ray_Hit> Physics_World::linecast(Vec2 from, Vec2 to, Layer_Mask mask) {
    // Equal ends give a zero direction, which raycast answers with no hit.
    return raycast(from, to - from, (to - from).length(), mask);
}

}  // namespace platform
