/*
 * Animates object transforms, colours and float values through pooled records addressed by slot
 * and generation. A start method stores the current value and the target in a record and returns a
 * handle; step then advances the elapsed time, apply writes the value for that progress, and
 * finish frees the record before running its callback. Freeing a slot raises its generation, so
 * old handles stop matching and their calls do nothing. The owner is checked before a value is
 * written. Completing jumps to the end and runs the callback, while killing leaves the value as it
 * is and runs none.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/random.h"

namespace platform {
namespace {

// Frame times are floats: sixty steps of 1/60 may fall a hair short of one second.
constexpr double time_slack = 1e-6;
// Completing a target repeats while callbacks keep starting tweens on it, but a
// callback that always restarts itself must not hang the game.
constexpr int complete_passes = 8;

constexpr float pi = std::numbers::pi_v<float>;

// Swings of decaying reach: +1 first, back swings scaled by elasticity, 0 at both ends.
float punch_curve(float t, int vibrato, float elasticity) {
    // One full sine cycle per vibrato, fading linearly. With vibrato 1 and elasticity 0.5, t =
    // 0.25 gives 0.75 * 1 = 0.75, and t = 0.75 gives 0.25 * -1 * 0.5 = -0.125. The max keeps a
    // vibrato of 0 from flattening the sine.
    const float swing = std::sin(2 * pi * static_cast<float>(std::max(vibrato, 1)) * t);
    return (1 - t) * (swing < 0 ? swing * elasticity : swing);
}

}  // namespace

// A later call replaces the earlier callback. If the tween has already ended, the callback is
// dropped without being called.
Tween& Tween::on_complete(std::function<void()> callback) {
    if (Tween_Runner* runner = runner_.get())
        if (auto* r = runner->find(slot_, generation_)) r->on_complete = std::move(callback);
    return *this;
}

Tween& Tween::set_ease(Ease curve) {
    if (Tween_Runner* runner = runner_.get())
        if (auto* r = runner->find(slot_, generation_)) r->curve = curve;
    return *this;
}

Tween& Tween::set_unscaled(bool unscaled) {
    if (Tween_Runner* runner = runner_.get())
        if (auto* r = runner->find(slot_, generation_)) r->unscaled = unscaled;
    return *this;
}

void Tween::complete() {
    if (Tween_Runner* runner = runner_.get())
        if (runner->find(slot_, generation_)) runner->complete(slot_);
}

void Tween::kill() {
    if (Tween_Runner* runner = runner_.get())
        if (runner->find(slot_, generation_)) runner->release(slot_);
}

bool Tween::is_active() const {
    const Tween_Runner* runner = runner_.get();
    const auto* r = runner ? runner->find(slot_, generation_) : nullptr;
    // A record can outlast its owner until a later step releases it, so finding it is not enough.
    return r && r->owner.alive();
}

Tween_Runner::Record* Tween_Runner::find(uint32_t slot, uint32_t generation) {
    if (slot >= records_.size()) return nullptr;
    Record& r = records_[slot];
    return r.active && r.generation == generation ? &r : nullptr;
}

const Tween_Runner::Record* Tween_Runner::find(uint32_t slot, uint32_t generation) const {
    return const_cast<Tween_Runner*>(this)->find(slot, generation);
}

uint32_t Tween_Runner::add(Kind kind, Owner_Ref owner, const void* target, float duration, Ease curve) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[slot];
    // The generation must survive the reset; starting again from the default could let handles to
    // the slot's earlier tweens match the new one.
    const uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.active = true;
    r.kind = kind;
    r.curve = curve;
    r.created_frame = time_.frame_count;
    r.duration = std::max(duration, 0.0f);
    r.owner = std::move(owner);
    r.target = target;
    return slot;
}

Tween Tween_Runner::handle(uint32_t slot) {
    return Tween(Handle<Tween_Runner>(this, token_), slot, records_[slot].generation);
}

// For moves, to is the destination; for punches it is the reach of the swing, and from is what the
// end restores. Since from is read when the tween starts, a punch begun while the object is
// displaced returns it to that displaced value.
Tween Tween_Runner::transform(Kind kind, Game_Object& object, Vec3 from, Vec3 to, float duration, int vibrato,
                              float elasticity) {
    const bool moving = kind == Kind::move || kind == Kind::move_local;
    // Punches default to linear because punch_curve already shapes their course.
    const uint32_t slot = add(kind, object, &object, duration, moving ? Ease::out_quad : Ease::linear);
    Record& r = records_[slot];
    r.from = from;
    r.to = to;
    r.vibrato = vibrato;
    r.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return handle(slot);
}

Tween Tween_Runner::move(Game_Object& object, Vec3 to, float duration) {
    return transform(Kind::move, object, object.position(), to, duration, 0, 0);
}

Tween Tween_Runner::move_local(Game_Object& object, Vec3 to, float duration) {
    return transform(Kind::move_local, object, object.local_position, to, duration, 0, 0);
}

Tween Tween_Runner::punch_position(Game_Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return transform(Kind::punch_position, object, object.local_position, punch, duration, vibrato, elasticity);
}

Tween Tween_Runner::punch_scale(Game_Object& object, Vec2 punch, float duration, int vibrato, float elasticity) {
    const Vec2 s = object.local_scale;
    return transform(Kind::punch_scale, object, {s.x, s.y, 0}, {punch.x, punch.y, 0}, duration, vibrato, elasticity);
}

Tween Tween_Runner::punch_rotation(Game_Object& object, float degrees, float duration, int vibrato, float elasticity) {
    return transform(Kind::punch_rotation, object, {object.local_rotation, 0, 0}, {degrees, 0, 0}, duration, vibrato,
                     elasticity);
}

Tween Tween_Runner::shake_position(Game_Object& object, float duration, Vec2 strength, int vibrato, float randomness,
                                   bool fade_out) {
    const uint32_t slot = add(Kind::shake, object, &object, duration, Ease::linear);
    Record& r = records_[slot];
    r.from = object.local_position;
    r.to = {strength.x, strength.y, 0};
    r.vibrato = std::max(vibrato, 0);
    r.randomness = randomness;
    r.fade_out = fade_out;
    // The first jump is drawn here because apply draws offsets only for segments after 0. The
    // vibrato, strength and fade setting must be in the record before this call.
    r.shake_to = shake_offset(r, 0);
    return handle(slot);
}

Tween Tween_Runner::color(Owner_Ref owner, Color& color, Color to, float duration) {
    const uint32_t slot = add(Kind::color, std::move(owner), &color, duration, Ease::out_quad);
    Record& r = records_[slot];
    // The pointer does not own the colour, which must live at least as long as the owner: the
    // owner's liveness is what gets checked before writing.
    r.color = &color;
    r.color_from = color;
    r.color_to = to;
    return handle(slot);
}

Tween Tween_Runner::fade(Owner_Ref owner, Color& color, float alpha, float duration) {
    const uint32_t slot = add(Kind::fade, std::move(owner), &color, duration, Ease::out_quad);
    Record& r = records_[slot];
    r.color = &color;
    r.color_from.a = color.a;
    r.color_to.a = alpha;
    return handle(slot);
}

Tween Tween_Runner::value(Owner_Ref owner, std::function<float()> get, std::function<void(float)> set, float to,
                          float duration) {
    // Read before owner is moved from. With the owner's address as target, complete_all and
    // kill_all can reach the tween through it.
    const void* target = owner.address();
    const uint32_t slot = add(Kind::value, std::move(owner), target, duration, Ease::out_quad);
    Record& r = records_[slot];
    r.from.x = get ? get() : 0;
    r.to.x = to;
    r.set = std::move(set);
    return handle(slot);
}

Vec2 Tween_Runner::shake_offset(Record& r, int segment) {
    // vibrato jumps, then a last stretch back to the start.
    if (segment >= r.vibrato) return {};
    // Each jump points roughly opposite the last: after 30 degrees with randomness 20, the next
    // lies between 190 and 230.
    const float angle = segment == 0 ? random().range(0.0f, 360.0f)
                                     : r.shake_angle + 180 + random().range(-r.randomness, r.randomness);
    r.shake_angle = angle;
    // With vibrato 4 and fade_out the reaches are 1, 0.75, 0.5 and 0.25. The early return above
    // keeps a vibrato of 0 from dividing by zero.
    const float reach = r.fade_out ? static_cast<float>(r.vibrato - segment) / static_cast<float>(r.vibrato) : 1;
    const float rad = angle * pi / 180;
    return Vec2{r.to.x * std::cos(rad), r.to.y * std::sin(rad)} * reach;
}

void Tween_Runner::apply(Record& r, float progress) {
    // Not checked for null: the kinds that use it are started with a Game_Object as owner, and
    // callers test that the owner is alive first.
    Game_Object* object = r.owner.object();
    const bool end = progress >= 1;
    const float e = ease(r.curve, progress);
    // The end values are written as given, not as a lerp that may round off them.
    switch (r.kind) {
        case Kind::move: object->set_position(end ? r.to : lerp(r.from, r.to, e)); break;
        case Kind::move_local: object->local_position = end ? r.to : lerp(r.from, r.to, e); break;
        case Kind::punch_position:
            object->local_position = end ? r.from : r.from + r.to * punch_curve(e, r.vibrato, r.elasticity);
            break;
        case Kind::punch_scale: {
            const float c = end ? 0 : punch_curve(e, r.vibrato, r.elasticity);
            object->local_scale = end ? r.from.xy() : r.from.xy() + r.to.xy() * c;
            break;
        }
        case Kind::punch_rotation:
            object->local_rotation = end ? r.from.x : r.from.x + r.to.x * punch_curve(e, r.vibrato, r.elasticity);
            break;
        case Kind::shake: {
            if (end) {
                object->local_position = r.from;
                break;
            }
            const int segments = r.vibrato + 1;
            const float at = e * static_cast<float>(segments);
            // With vibrato 4 there are 5 segments: e = 0.5 gives at = 2.5, halfway through segment
            // 2, between the second and third jumps. The min keeps the index in the last segment
            // if the ease reaches 1 early.
            const int segment = std::min(segments - 1, static_cast<int>(at));
            // A long frame may skip segments; their jumps are still drawn, because each angle
            // builds on the one before.
            while (r.shake_segment < segment) {
                ++r.shake_segment;
                r.shake_from = r.shake_to;
                r.shake_to = shake_offset(r, r.shake_segment);
            }
            const Vec2 offset = r.shake_from + (r.shake_to - r.shake_from) * (at - static_cast<float>(segment));
            object->local_position = r.from + Vec3{offset.x, offset.y, 0};
            break;
        }
        case Kind::color: *r.color = end ? r.color_to : lerp(r.color_from, r.color_to, e); break;
        case Kind::fade: r.color->a = end ? r.color_to.a : lerp(r.color_from.a, r.color_to.a, e); break;
        case Kind::value:
            if (r.set) r.set(end ? r.to.x : lerp(r.from.x, r.to.x, e));
            break;
    }
}

void Tween_Runner::step() {
    const long long frame = time_.frame_count;
    // Index walk: callbacks may add records, which wait for the next frame.
    for (uint32_t slot = 0; slot < records_.size(); ++slot) {
        Record& r = records_[slot];
        if (!r.active || r.created_frame == frame) continue;
        if (!r.owner.alive()) {
            release(slot);
            continue;
        }
        r.elapsed += r.unscaled ? time_.unscaled_delta_time : time_.delta_time;
        // With frame times of zero or more, a duration of 0 is done on its first step, so the
        // division below never sees it.
        const bool done = r.elapsed >= r.duration - time_slack;
        apply(r, done ? 1.0f : static_cast<float>(r.elapsed / r.duration));
        if (done) finish(slot);
    }
}

void Tween_Runner::release(uint32_t slot) {
    Record& r = records_[slot];
    r.active = false;
    ++r.generation;
    r.owner = {};
    r.set = nullptr;
    r.on_complete = nullptr;
    free_.push_back(slot);
}

void Tween_Runner::finish(uint32_t slot) {
    // Taken out first: the callback may start tweens that reuse this very record.
    std::function<void()> callback = std::move(records_[slot].on_complete);
    release(slot);
    if (callback) callback();
}

void Tween_Runner::complete(uint32_t slot) {
    Record& r = records_[slot];
    if (!r.owner.alive()) {
        release(slot);
        return;
    }
    apply(r, 1);
    finish(slot);
}

void Tween_Runner::complete_all(const void* target) {
    // The first tween a callback starts usually takes the slot just freed, which the walk has
    // already passed, so another pass is needed to reach it. After 8 passes a tween that is still
    // being restarted is left active.
    for (int pass = 0; pass < complete_passes && is_tweening(target); ++pass)
        for (uint32_t slot = 0; slot < records_.size(); ++slot)
            if (records_[slot].active && records_[slot].target == target) complete(slot);
}

void Tween_Runner::kill_all(const void* target) {
    for (uint32_t slot = 0; slot < records_.size(); ++slot)
        if (records_[slot].active && records_[slot].target == target) release(slot);
}

bool Tween_Runner::is_tweening(const void* target) const {
    return std::ranges::any_of(records_, [&](const Record& r) { return r.active && r.target == target && r.owner.alive(); });
}

int Tween_Runner::active_count() const {
    return static_cast<int>(std::ranges::count_if(records_, [](const Record& r) { return r.active && r.owner.alive(); }));
}

void Tween_Runner::hand_over(Tween_Runner& next, const std::function<bool(const Game_Object&)>& survives) {
    for (uint32_t slot = 0; slot < records_.size(); ++slot) {
        Record& r = records_[slot];
        if (!r.active) continue;
        const Game_Object* o = r.owner.object();
        if (!o || !survives(*o)) continue;
        const uint32_t moved = next.add(r.kind, r.owner, r.target, r.duration, r.curve);
        Record& m = next.records_[moved];
        // The move below also brings the old runner's generation. The slot must keep its own, or
        // handles given out earlier for it in next could match again.
        const uint32_t generation = m.generation;
        m = std::move(r);
        m.generation = generation;
        // Handles to the old slot find nothing after this, while the tween goes on in next with
        // its elapsed time and callback.
        release(slot);
    }
}

}  // namespace platform
