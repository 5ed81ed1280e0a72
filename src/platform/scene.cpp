/*
 * Keeps a scene's objects and behaviours ordered, placed and alive. attach registers a behaviour
 * in unstarted_; run_behaviours starts those in sight, merges them into updaters_ and then
 * updates. Behaviours under hidden objects are parked on their object and return through
 * returning_ once set_active or set_parent shows them. destroy only marks; flush_destroyed later
 * runs on_destroy, and compact frees the memory. World transforms and active states are worked out
 * on reading and cached behind version and epoch counters.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cstring>
#include <numbers>

#include "platform/engine.h"
#include "platform/sequence_runner.h"
#include "platform/tween.h"

namespace platform {
namespace {

// Scales first, then turns about z; z itself passes through. With scale (2, 1) and 90 degrees, (1,
// 0) becomes (2, 0) and then about (0, 2).
Vec3 rotate_scale(Vec3 p, float degrees, Vec2 scale) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float x = p.x * scale.x, y = p.y * scale.y;
    return {x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r), p.z};
}

}  // namespace

Scene& Behaviour::scene() const { return owner_->scene(); }
const Time& Behaviour::time() const { return owner_->scene().time(); }

Game_Object::Game_Object(Scene& scene, std::string name_) : name(std::move(name_)), scene_(&scene) {}

namespace {

// Compares bits, not values: an unchanged NaN matches itself and does not force a recomputation on
// each read, while 0 and -0 differ.
template <class T>
bool same_bits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Recurses to the root, so ancestors are brought up to date first. Each recomputation takes a
// fresh number from one shared counter, so a child sees a changed parent as a version mismatch and
// recomputes in turn.
const Game_Object::World_Transform& Game_Object::world() const {
    World_Transform& w = world_;
    const uint64_t parent_version = parent_ ? parent_->world().version : 0;
    if (w.version != 0 && w.parent == parent_ && w.parent_version == parent_version &&
        same_bits(w.local_position, local_position) && same_bits(w.local_rotation, local_rotation) &&
        same_bits(w.local_scale, local_scale))
        return w;
    w.local_position = local_position;
    w.local_rotation = local_rotation;
    w.local_scale = local_scale;
    w.parent = parent_;
    w.parent_version = parent_version;
    if (!parent_) {
        w.position = local_position;
        w.rotation = local_rotation;
        w.scale = local_scale;
    } else {
        const World_Transform& p = parent_->world_;
        w.position = p.position + rotate_scale(local_position, p.rotation, p.scale);
        w.rotation = p.rotation + local_rotation;
        w.scale = {p.scale.x * local_scale.x, p.scale.y * local_scale.y};
    }
    w.version = next_world_version_++;
    return w;
}

Vec3 Game_Object::local_to_world(Vec3 local) const {
    const World_Transform& w = world();
    return w.position + rotate_scale(local, w.rotation, w.scale);
}

// Undoes local_to_world in reverse order: shift, turn back, then divide by scale. An axis scaled
// to zero has no inverse and gives 0.
Vec3 Game_Object::world_to_local(Vec3 world_point) const {
    const World_Transform& w = world();
    const Vec3 d = world_point - w.position;
    const Vec2 s = w.scale;
    const Vec3 r = rotate_scale(d, -w.rotation, {1, 1});
    return {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0, r.z};
}

Vec3 Game_Object::position() const { return world().position; }

void Game_Object::set_position(Vec3 world_point) {
    ++placement_count_;
    local_position = parent_ ? parent_->world_to_local(world_point) : world_point;
}

float Game_Object::rotation() const { return world().rotation; }

// Stores world degrees less the parent's: 90 under a parent turned by 30 becomes 60.
void Game_Object::set_rotation(float world_degrees) {
    ++placement_count_;
    local_rotation = parent_ ? world_degrees - parent_->rotation() : world_degrees;
}

Vec2 Game_Object::lossy_scale() const { return world().scale; }

Game_Object::Pose Game_Object::pose() const {
    const World_Transform& w = world();
    return {w.position, w.rotation, w.scale};
}

void Game_Object::set_parent(Game_Object* parent, bool keep_world) {
    // Read before parent_ changes, since afterwards both would come from the new parent.
    const Vec3 world = position();
    const float world_rot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Makes cached active states stale everywhere, as descendants may now be hidden or shown by
    // another ancestor.
    ++hierarchy_epoch_;
    ++placement_count_;
    // Only position and rotation are restored; local_scale stays, so the world scale may change
    // with the parent.
    if (keep_world) {
        set_position(world);
        set_rotation(world_rot);
    }
    became_shown();
}

// Asks the parent through its own cache, so ancestors are refreshed on the way. An object's epoch
// starts at 0 and the shared one at 1, so the first read computes.
bool Game_Object::refresh_active_in_hierarchy() const {
    active_cached_ = active_ && (!parent_ || parent_->active_in_hierarchy());
    active_epoch_ = hierarchy_epoch_;
    return active_cached_;
}

void Game_Object::set_active(bool active) {
    if (active == active_) return;
    active_ = active;
    ++hierarchy_epoch_;
    ++placement_count_;
    if (active) became_shown();
}

// Behaviours parked on this object or below it may start now.
void Game_Object::became_shown() {
    if (scene_->parked_count_ == 0 || !active_in_hierarchy()) return;
    scene_->unpark_shown(*this);
}

void Pool_Delete::operator()(Game_Object* object) const {
    object->~Game_Object();
    Scene_Pool::release(object, sizeof(Game_Object));
}

void Pool_Delete::operator()(Behaviour* behaviour) const {
    const uint32_t size = behaviour->block_size_;
    if (size == 0) {
        delete behaviour;
        return;
    }
    // The cast needs a live object, so it comes before the destructor call.
    void* block = dynamic_cast<void*>(behaviour);  // the whole object, wherever Behaviour sits in it
    behaviour->~Behaviour();
    Scene_Pool::release(block, size);
}

void* Game_Object::pool_block(size_t size) { return scene_->pool_->allocate(size); }

// Ownership, owner_ and registration are settled before awake runs, so awake can already reach its
// object and scene.
void Game_Object::attach(std::unique_ptr<Behaviour, Pool_Delete> behaviour) {
    Behaviour* b = behaviour.get();
    b->owner_ = this;
    behaviours_.push_back(std::move(behaviour));
    scene_->register_behaviour(b);
    b->awake();
}

Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine),
      name_(std::move(name)),
      physics_(std::make_unique<Physics_World>()),
      pool_(new Scene_Pool),
      sequences_(std::make_unique<Sequence_Runner>(engine.time())),
      tweens_(std::make_unique<Tween_Runner>(engine.time())) {}

Scene::~Scene() {
    // Objects may still point at each other while their on_destroy runs.
    for (auto* o : order_) o->destroy_pending_ = true;
    // Flushed objects had their on_destroy in flush_destroyed and must not get it again.
    for (auto* b : behaviours_)
        if (!b->owner_->flushed_) b->on_destroy();
    behaviours_.clear();
    order_.clear();
    // Objects return their blocks to the pool as they die, so orphan has to come after this.
    owned_.clear();
    pool_->orphan();
}

const Time& Scene::time() const { return engine_->time(); }

Game_Object& Scene::create(std::string name, Game_Object* parent) {
    static_assert(Scene_Pool::takes(sizeof(Game_Object), alignof(Game_Object)));
    void* block = pool_->allocate(sizeof(Game_Object));
    std::unique_ptr<Game_Object, Pool_Delete> object;
    try {
        object.reset(new (block) Game_Object(*this, std::move(name)));
    } catch (...) {
        Scene_Pool::release(block, sizeof(Game_Object));
        throw;
    }
    Game_Object& ref = *object;
    adopt(std::move(object));
    if (parent) ref.set_parent(parent, false);
    return ref;
}

void Scene::adopt(std::unique_ptr<Game_Object, Pool_Delete> object) {
    object->scene_ = this;
    order_.push_back(object.get());
    owned_.push_back(std::move(object));
}

Game_Object* Scene::find_object(const std::string& name) const {
    for (auto* o : order_)
        if (!o->destroy_pending_ && o->name == name) return o;
    return nullptr;
}

void Scene::destroy(Game_Object& object) { mark_destroyed(object); }

// The early return keeps an object from being listed twice and so from getting on_destroy twice.
// Within one call a parent is listed before its children, so its on_destroy runs first.
void Scene::mark_destroyed(Game_Object& object) {
    if (object.destroy_pending_) return;
    object.destroy_pending_ = true;
    pending_destroy_.push_back(&object);
    for (auto* c : object.children_) mark_destroyed(*c);
}

// Serials only grow, so appending keeps both lists sorted, which the later merges rely on.
void Scene::register_behaviour(Behaviour* b) {
    b->serial_ = next_serial_++;
    behaviours_.push_back(b);
    unstarted_.push_back(b);
}

void Scene::park(Behaviour* b) {
    b->waiting_ = Behaviour::Waiting::parked;
    b->owner_->parked_.push_back(b);
    ++parked_count_;
}

// Only the shown part of the subtree is walked: what stays hidden keeps its parked
// behaviours, and a shown subtree costs what drawing it costs anyway.
void Scene::unpark_shown(Game_Object& root) {
    // root must itself be active in the hierarchy, which became_shown has checked; below it each
    // child's own flag decides.
    shown_walk_.assign(1, &root);
    while (!shown_walk_.empty() && parked_count_ > 0) {
        Game_Object* o = shown_walk_.back();
        shown_walk_.pop_back();
        for (Behaviour* b : o->parked_) {
            // If b was parked earlier in the same start pass, it is still in unstarted_. This
            // state gets it erased there, so the next merge does not list it twice.
            b->waiting_ = Behaviour::Waiting::returning;
            returning_.push_back(b);
        }
        parked_count_ -= o->parked_.size();
        o->parked_.clear();
        for (Game_Object* c : o->children_)
            if (c->active_) shown_walk_.push_back(c);
    }
}

// Behaviours handed back by a toggle rejoin the start list in creation order.
void Scene::take_back_returning() {
    if (returning_.empty()) return;
    // Toggles come in any order, so returning_ is sorted before merging: unstarted_ 3, 9 with
    // returning_ 7, 5 becomes 3, 5, 7, 9.
    const auto by_serial = [](const Behaviour* a, const Behaviour* b) { return a->serial_ < b->serial_; };
    std::sort(returning_.begin(), returning_.end(), by_serial);
    for (Behaviour* b : returning_) b->waiting_ = Behaviour::Waiting::to_start;
    const size_t old_size = unstarted_.size();
    unstarted_.insert(unstarted_.end(), returning_.begin(), returning_.end());
    std::inplace_merge(unstarted_.begin(), unstarted_.begin() + static_cast<std::ptrdiff_t>(old_size),
                       unstarted_.end(), by_serial);
    returning_.clear();
}

// Behaviours join the update list when they start, in creation order: one that
// starts late (its object was hidden) still updates before those made after it.
void Scene::join_updaters() {
    const auto by_serial = [](const Behaviour* a, const Behaviour* b) { return a->serial_ < b->serial_; };
    std::erase_if(just_started_, [](const Behaviour* b) { return !b->updates_; });
    const size_t old_size = updaters_.size();
    updaters_.insert(updaters_.end(), just_started_.begin(), just_started_.end());
    std::inplace_merge(updaters_.begin(), updaters_.begin() + static_cast<std::ptrdiff_t>(old_size), updaters_.end(),
                       by_serial);
    just_started_.clear();
}

void Scene::run_behaviours() {
    take_back_returning();
    if (!unstarted_.empty()) {
        // Behaviours created during a walk wait for the next frame. Visibility is
        // tested before `enabled`: a hidden one parks until shown, while a disabled
        // one in sight is looked at every frame, as `enabled` is a plain field.
        walk_.assign(unstarted_.begin(), unstarted_.end());
        bool left_any = false;
        for (auto* b : walk_) {
            if (b->started_ || b->owner_->destroy_pending_) continue;
            if (!b->owner_->active_in_hierarchy()) {
                park(b);
                left_any = true;
                continue;
            }
            if (!b->enabled) continue;
            b->started_ = true;
            left_any = true;
            just_started_.push_back(b);
            b->start();
        }
        if (left_any) {
            std::erase_if(unstarted_, [](const Behaviour* b) {
                return b->started_ || b->waiting_ != Behaviour::Waiting::to_start;
            });
            join_updaters();
        }
    }

    // Copied after the join, so a behaviour started above can get its first update in the same
    // frame.
    walk_.assign(updaters_.begin(), updaters_.end());
    bool idle_found = false;
    for (auto* b : walk_) {
        // Tested just before each call, since an earlier update may have hidden or destroyed this
        // object.
        if (b->owner_->destroy_pending_ || !b->is_active()) continue;
        b->update();
        // updates_ falls when the base update runs, also when an override calls it, and nothing
        // here raises it again.
        idle_found |= !b->updates_;
    }
    if (idle_found) std::erase_if(updaters_, [](const Behaviour* b) { return !b->updates_; });
}

// Freeing waits for 256 buried objects, or an eighth of the list when that is more: 500 in a list
// of 4000.
void Scene::flush_destroyed() {
    while (!pending_destroy_.empty()) {
        std::vector<Game_Object*> batch;
        // Swapped out so that an on_destroy may destroy more objects without changing the vector
        // being walked; the loop then takes those as the next batch.
        batch.swap(pending_destroy_);
        for (auto* o : batch)
            for (auto& b : o->behaviours_) b->on_destroy();
        bury(batch);
    }
    // Compacting every list for a few objects a frame cost a walk over the whole
    // scene each frame; waiting for an eighth of it keeps that share of the cost.
    if (buried_ > 0 && buried_ >= std::max<size_t>(256, order_.size() / 8)) compact();
}

// The batch reads as gone at once: its handles expire and its parents forget it.
// Objects destroyed by an on_destroy of this batch are flushed with the next one,
// after their own on_destroy.
void Scene::bury(const std::vector<Game_Object*>& batch) {
    for (auto* o : batch) {
        o->flushed_ = true;
        o->token_.reset();
        for (auto& b : o->behaviours_) b->token_.reset();
        // Parked behaviours of dead objects will not start; left in the count, they would keep it
        // from reaching zero, where became_shown skips its walk.
        parked_count_ -= o->parked_.size();
    }
    buried_ += batch.size();
    std::vector<Game_Object*> parents;
    for (auto* o : batch) {
        Game_Object* p = o->parent_;
        if (!p || p->flushed_ || p->children_dirty_) continue;
        // Lists a parent once however many children it lost: 50 dead siblings cost one erase pass,
        // not 50.
        p->children_dirty_ = true;
        parents.push_back(p);
    }
    for (auto* p : parents) {
        std::erase_if(p->children_, [](const Game_Object* c) { return c->flushed_; });
        p->children_dirty_ = false;
    }
}

// One pass per list for everything buried, then the memory goes back.
void Scene::compact() {
    // Reads owner_, so the pointer lists are filtered first and owned_, whose erasure frees the
    // objects, last. walk_ may still hold freed pointers afterwards, so this must not run during a
    // walk.
    const auto gone = [](const Behaviour* b) { return b->owner_->flushed_; };
    std::erase_if(behaviours_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(unstarted_, gone);
    std::erase_if(returning_, gone);
    std::erase_if(order_, [](const Game_Object* o) { return o->flushed_; });
    std::erase_if(owned_, [](const auto& p) { return p->flushed_; });
    buried_ = 0;
}

void Scene::keep(Game_Object& object) {
    object.kept_ = true;
    for (auto* c : object.children_) keep(*c);
}

void Scene::destroy_all_but_kept() {
    // Only roots are tested: mark_destroyed takes whole subtrees, including a kept object under an
    // unkept root.
    for (auto* o : order_)
        if (!o->kept_ && !o->parent_) mark_destroyed(*o);
    flush_destroyed();
    compact();
}

void Scene::hand_over_kept(Scene& next) {
    // Without this, a kept object already destroyed and flushed would move along.
    compact();
    std::vector<std::unique_ptr<Game_Object, Pool_Delete>> moving;
    for (auto& o : owned_)
        if (o->kept_) moving.push_back(std::move(o));
    std::erase_if(owned_, [](const auto& p) { return !p; });
    const auto moved = [](const Behaviour* b) { return b->owner_->kept_; };
    std::erase_if(behaviours_, moved);
    std::erase_if(updaters_, moved);
    std::erase_if(unstarted_, moved);
    std::erase_if(returning_, moved);
    std::erase_if(order_, [](const Game_Object* o) { return o->kept_; });
    for (auto& o : moving) {
        parked_count_ -= o->parked_.size();
        next.parked_count_ += o->parked_.size();
        for (auto& b : o->behaviours_) {
            next.behaviours_.push_back(b.get());
            // Numbers from next's counter exceed those already there, so its lists stay sorted.
            // Going object by object regroups the order: A1, B1, A2 arrives as A1, A2, B1.
            b->serial_ = next.next_serial_++;
            if (b->started_ && b->updates_) next.updaters_.push_back(b.get());
            // Parked ones stay on their object and are only counted in next; returning ones go
            // straight to its start list, so their state is reset.
            if (!b->started_ && b->waiting_ != Behaviour::Waiting::parked) {
                b->waiting_ = Behaviour::Waiting::to_start;
                next.unstarted_.push_back(b.get());
            }
        }
        next.adopt(std::move(o));
    }
    // kept_ is not cleared, so the objects stay kept in the next scene too.
    const auto kept = [](const Game_Object& o) { return o.kept_; };
    sequences_->hand_over(*next.sequences_, kept);
    tweens_->hand_over(*next.tweens_, kept);
}

}  // namespace platform
