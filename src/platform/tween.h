#pragma once
// Tweens: an object's position, scale or rotation, a colour or any float, moved
// from its value at creation to a target over a duration. The interface slides,
// punches and shakes its widgets with them and the models flash their colours.
// Each tween belongs to a scene object (the one it moves, or the owner given for a
// colour or a value) and stops silently once that owner is destroyed, so a tween
// never writes into a dead object. Tweens run once a frame after the timed
// sequences, on game time unless set to real time; a tween created during a frame
// first moves in the next one. Records are pooled, so stepping does not allocate.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/easing.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/owner_ref.h"
#include "platform/time.h"

namespace platform {

class Tween_Runner;

// A reference to a running tween. Once the tween has ended, or on a default-made
// one, every call does nothing and is_active is false.
class Tween {
public:
    Tween() = default;

    // Replaces the callback; it runs once, when the tween reaches its end.
    Tween& on_complete(std::function<void()> callback);
    Tween& set_ease(Ease curve);
    // Interface tweens run on real time so they keep moving while the game is paused.
    Tween& set_unscaled(bool unscaled = true);
    // Jumps to the end value and runs the callback once.
    void complete();
    // Stops where it is; the callback never runs.
    void kill();
    bool is_active() const;

private:
    friend class Tween_Runner;
    Tween(Handle<Tween_Runner> runner, uint32_t slot, uint32_t generation)
        : runner_(std::move(runner)), slot_(slot), generation_(generation) {}

    Handle<Tween_Runner> runner_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

class Tween_Runner {
public:
    explicit Tween_Runner(const Time& time) : time_(time) {}
    Tween_Runner(const Tween_Runner&) = delete;
    Tween_Runner& operator=(const Tween_Runner&) = delete;

    Tween move(Game_Object& object, Vec3 to, float duration);
    Tween move_local(Game_Object& object, Vec3 to, float duration);
    // Out by the punch and back, swinging vibrato times with decaying reach; elasticity
    // 0 never swings past the start, 1 swings as far back as forth. Ends on the start.
    Tween punch_position(Game_Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween punch_scale(Game_Object& object, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Degrees about z, the only rotation the ship's objects have.
    Tween punch_rotation(Game_Object& object, float degrees, float duration, int vibrato = 10, float elasticity = 1);
    // Jumps to vibrato random offsets in turn, each heading roughly opposite the last
    // (within randomness degrees), shrinking towards the end when fade_out; ends on the start.
    Tween shake_position(Game_Object& object, float duration, Vec2 strength, int vibrato = 10,
                         float randomness = 90, bool fade_out = true);
    Tween shake_position(Game_Object& object, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fade_out = true) {
        return shake_position(object, duration, Vec2{strength, strength}, vibrato, randomness, fade_out);
    }
    // The colour lives in a behaviour of the owner.
    Tween color(Owner_Ref owner, Color& color, Color to, float duration);
    // Only the alpha moves.
    Tween fade(Owner_Ref owner, Color& color, float alpha, float duration);
    // get is read once, now; set is called every frame.
    Tween value(Owner_Ref owner, std::function<float()> get, std::function<void(float)> set, float to,
                float duration);

    // By target: the object a transform tween moves, the colour a colour tween
    // changes, the owner of a value tween. Completing also completes the tweens the
    // callbacks start on the same target, so the target is left at rest.
    void complete_all(const void* target);
    void kill_all(const void* target);
    bool is_tweening(const void* target) const;
    int active_count() const;

    // Once a frame, after the timed sequences.
    void step();
    // At a scene change: tweens of the objects that survive it go on in the next scene.
    // References made before the change no longer reach them.
    void hand_over(Tween_Runner& next, const std::function<bool(const Game_Object&)>& survives);

private:
    friend class Tween;
    enum class Kind { move, move_local, punch_position, punch_scale, punch_rotation, shake, color, fade, value };

    struct Record {
        uint32_t generation = 0;
        bool active = false;
        bool unscaled = false;
        Kind kind = Kind::move;
        Ease curve = Ease::linear;
        long long created_frame = 0;
        float duration = 0;
        double elapsed = 0;
        Owner_Ref owner;
        const void* target = nullptr;
        Vec3 from, to;  // transform start and end (or start and punch); a value's in x
        Color* color = nullptr;
        Color color_from, color_to;
        int vibrato = 0;
        float elasticity = 0, randomness = 0;
        bool fade_out = false;
        int shake_segment = 0;
        float shake_angle = 0;
        Vec2 shake_from, shake_to;
        std::function<void(float)> set;
        std::function<void()> on_complete;
    };

    Record* find(uint32_t slot, uint32_t generation);
    const Record* find(uint32_t slot, uint32_t generation) const;
    // A fresh record with the common fields set; returns its slot.
    uint32_t add(Kind kind, Owner_Ref owner, const void* target, float duration, Ease curve);
    Tween handle(uint32_t slot);
    Tween transform(Kind kind, Game_Object& object, Vec3 from, Vec3 to, float duration, int vibrato, float elasticity);
    void apply(Record& r, float progress);
    // The offset the shake heads for in a segment; turns the shake's heading.
    Vec2 shake_offset(Record& r, int segment);
    void finish(uint32_t slot);
    void release(uint32_t slot);
    void complete(uint32_t slot);

    const Time& time_;
    std::deque<Record> records_;  // a deque: a setter or callback that adds a tween must not move the running one
    std::vector<uint32_t> free_;
    Life_Token token_ = std::make_shared<const bool>(true);
};

}  // namespace platform
