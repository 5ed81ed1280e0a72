#pragma once
// Scene objects and behaviours. A scene owns its objects in creation order;
// behaviours get awake on creation, start before their first update (also when
// added later), update once a frame in creation order, and on_destroy at the end
// of the frame in which their object was destroyed. Lists walked during a frame
// are never changed during the walk.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics_world.h"
#include "platform/scene_pool.h"
#include "platform/time.h"

namespace platform {

class Behaviour;
class Game_Object;
class Scene;
class Engine;
class Sequence_Runner;
class Tween_Runner;

// Scene objects and behaviours live in their scene's pool; this gives them back.
struct Pool_Delete {
    void operator()(Game_Object* object) const;
    void operator()(Behaviour* behaviour) const;
};

class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual void awake() {}
    virtual void start() {}
    // Left alone, the scene stops calling it after the first time.
    virtual void update() { updates_ = false; }
    virtual void on_destroy() {}
    virtual void on_trigger_enter(Game_Object& /*other*/) {}
    virtual void on_trigger_exit(Game_Object& /*other*/) {}

    Game_Object& object() const { return *owner_; }
    Scene& scene() const;
    const Time& time() const;
    bool enabled = true;
    bool started() const { return started_; }
    // Active when enabled and the object is active in the hierarchy.
    inline bool is_active() const;

    template <class T>
    Handle<T> handle_as() {
        return Handle<T>(static_cast<T*>(this), life_token(token_));
    }

private:
    friend class Game_Object;
    friend class Scene;
    friend struct Pool_Delete;
    Game_Object* owner_ = nullptr;
    // Where a behaviour that has not started waits: on the scene's start list, parked
    // with its hidden object, or on its way back to the start list.
    enum class Waiting : uint8_t { to_start, parked, returning };
    bool started_ = false;
    bool updates_ = true;
    Waiting waiting_ = Waiting::to_start;
    uint32_t block_size_ = 0;  // its block in the scene's pool, or 0 when it came from the heap
    uint64_t serial_ = 0;  // creation order within its scene
    Life_Token token_;  // made for the first handle: most behaviours never get one
};

class Game_Object {
public:
    Game_Object(Scene& scene, std::string name);
    Game_Object(const Game_Object&) = delete;
    Game_Object& operator=(const Game_Object&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;

    // Transform, local to the parent.
    Vec3 local_position;
    float local_rotation = 0;  // degrees about z
    Vec2 local_scale{1, 1};

private:
    // What the frame's walks over many objects read, beside the local transform, so
    // that a walk touches two of an object's cache lines rather than five.
    Game_Object* parent_ = nullptr;
    // Active-in-hierarchy is cached until any object is toggled or moved to a parent.
    mutable uint64_t active_epoch_ = 0;
    mutable bool active_cached_ = false;
    bool active_ = true;
    bool destroy_pending_ = false;
    // The world transform as last worked out, with the local one and the parent's
    // version it came from: reading it again costs a comparison, not a walk up the
    // parents with their sines and cosines, and any change of the local fields or
    // of an ancestor is noticed.
    struct World_Transform {
        Vec3 local_position;
        float local_rotation = 0;
        Vec2 local_scale;
        const Game_Object* parent = nullptr;
        uint64_t parent_version = 0;
        Vec3 position;
        float rotation = 0;
        Vec2 scale;
        uint64_t version = 0;  // 0 until worked out
    };
    mutable World_Transform world_;

public:
    Vec3 position() const;
    void set_position(Vec3 world);
    float rotation() const;
    void set_rotation(float world_degrees);
    Vec2 lossy_scale() const;
    // The three at once, for a walk over many objects that needs them all.
    struct Pose {
        Vec3 position;
        float rotation = 0;
        Vec2 scale;
    };
    Pose pose() const;
    Vec3 local_to_world(Vec3 local) const;
    Vec3 world_to_local(Vec3 world) const;

    Game_Object* parent() const { return parent_; }
    // Keeps the world position, as a scene editor would.
    void set_parent(Game_Object* parent, bool keep_world = true);
    const std::vector<Game_Object*>& children() const { return children_; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const {
        return active_epoch_ == hierarchy_epoch_ ? active_cached_ : refresh_active_in_hierarchy();
    }
    void set_active(bool active);

    // Adds a behaviour; awake runs at once, start before its first update.
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        T* made = nullptr;
        if constexpr (Scene_Pool::takes(sizeof(T), alignof(T))) {
            void* block = pool_block(sizeof(T));
            try {
                made = new (block) T(std::forward<Args>(args)...);
            } catch (...) {
                Scene_Pool::release(block, sizeof(T));
                throw;
            }
            made->block_size_ = sizeof(T);
        } else {
            made = new T(std::forward<Args>(args)...);
        }
        attach(std::unique_ptr<Behaviour, Pool_Delete>(made));
        return *made;
    }
    template <class T>
    T* get() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    T* get_in_children() const {
        if (auto* t = get<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->get_in_children<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour, Pool_Delete>>& behaviours() const { return behaviours_; }

    Handle<Game_Object> handle() { return Handle<Game_Object>(this, life_token(token_)); }
    Scene& scene() const { return *scene_; }
    bool is_destroyed() const { return destroy_pending_; }

    // Counts the moves, turns, re-parentings and toggles made through the methods
    // above, for caches that must notice them (the physics places once per count).
    static uint64_t placement_count() { return placement_count_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Behaviour, Pool_Delete> behaviour);
    void* pool_block(size_t size);
    void became_shown();

    Scene* scene_;
    std::vector<Game_Object*> children_;
    std::vector<std::unique_ptr<Behaviour, Pool_Delete>> behaviours_;
    std::vector<Behaviour*> parked_;  // not started because the object was hidden
    bool flushed_ = false;        // its on_destroy has run; freed when the scene compacts
    bool children_dirty_ = false;  // a child left in the batch being freed
    bool kept_ = false;
    const World_Transform& world() const;
    bool refresh_active_in_hierarchy() const;
    static inline uint64_t next_world_version_ = 1;
    static inline uint64_t hierarchy_epoch_ = 1;
    static inline uint64_t placement_count_ = 0;
    Life_Token token_;  // made for the first handle
};

inline bool Behaviour::is_active() const { return enabled && owner_->active_in_hierarchy(); }

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    const Time& time() const;
    Physics_World& physics() { return *physics_; }
    // The scene's timed sequences and tweens; the engine steps them after the behaviours.
    Sequence_Runner& sequences() { return *sequences_; }
    Tween_Runner& tweens() { return *tweens_; }
    const Scene_Pool& pool() const { return *pool_; }

    Game_Object& create(std::string name, Game_Object* parent = nullptr);
    // Deferred to the end of the frame; children go with their parent.
    void destroy(Game_Object& object);

    // The first live behaviour of type T in creation order.
    template <class T>
    T* find() const {
        for (auto* b : behaviours_)
            if (!b->owner_->destroy_pending_)
                if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> find_all() const {
        std::vector<T*> out;
        for (auto* b : behaviours_)
            if (!b->owner_->destroy_pending_)
                if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }
    Game_Object* find_object(const std::string& name) const;
    // In creation order; destroyed ones may linger here, marked, until the scene
    // compacts its lists.
    const std::vector<Game_Object*>& objects() const { return order_; }
    size_t object_count() const { return order_.size() - buried_; }

    // One frame of behaviours: pending starts, then updates, in creation order.
    void run_behaviours();
    // End of frame: runs on_destroy of destroyed objects, whose handles then read
    // as gone; their memory goes back in bulk once enough have gathered.
    void flush_destroyed();
    // Destroys every object that is not kept; used when the scene is left.
    void destroy_all_but_kept();
    // Moves kept objects (and their children) into another scene.
    void hand_over_kept(Scene& next);
    void keep(Game_Object& object);

private:
    friend class Game_Object;
    void register_behaviour(Behaviour* b);
    void join_updaters();
    void park(Behaviour* b);
    void unpark_shown(Game_Object& root);
    void take_back_returning();
    void mark_destroyed(Game_Object& object);
    void bury(const std::vector<Game_Object*>& batch);
    void compact();
    void adopt(std::unique_ptr<Game_Object, Pool_Delete> object);

    Engine* engine_;
    std::string name_;
    std::unique_ptr<Physics_World> physics_;  // outlives the objects, whose on_destroy reaches it
    // Outlives the scene while objects kept across the change still live in it.
    Scene_Pool* pool_;
    std::vector<std::unique_ptr<Game_Object, Pool_Delete>> owned_;
    std::vector<Game_Object*> order_;
    std::vector<Behaviour*> behaviours_;
    // Subsets of behaviours_ in the same order: those started whose update may do
    // something, and those not started whose object is shown, so a frame walks only
    // what has work. Behaviours of hidden objects wait parked on their object and
    // come back through returning_ when it is shown.
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> unstarted_;
    std::vector<Behaviour*> returning_;
    size_t parked_count_ = 0;
    std::vector<Behaviour*> just_started_;  // reused: merged into updaters_ in order
    uint64_t next_serial_ = 1;
    std::vector<Game_Object*> pending_destroy_;
    size_t buried_ = 0;  // flushed objects still in the lists
    std::vector<Behaviour*> walk_;  // reused every frame
    std::vector<Game_Object*> shown_walk_;  // reused by unpark_shown
    std::unique_ptr<Sequence_Runner> sequences_;
    std::unique_ptr<Tween_Runner> tweens_;
};

}  // namespace platform
