/*
 * Keeps clips and voices in tables and moves voice time forward itself. Clip ids are positions in
 * clips_ plus one, with makers_ in step; voice ids pair a slot with a generation, and find turns
 * an id back into a live voice or null. add_clip checks the format and goes through push, play
 * takes a slot, and stop or advance gives it back through end. Clips with a maker reach the output
 * only once make_samples has run.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {
namespace {

// clamp alone would let a NaN through, because its comparisons are all false.
float clamp_volume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Audio::Audio() : output_(&null_output_) {}

bool Audio::valid_format(const std::string& name, int channels, int sample_rate) const {
    if (channels != 1 && channels != 2) {
        log_error("clip " + name + ": channels must be 1 or 2, got " + std::to_string(channels));
        return false;
    }
    if (sample_rate <= 0) {
        log_error("clip " + name + ": bad sample rate " + std::to_string(sample_rate));
        return false;
    }
    return true;
}

Clip_Id Audio::push(Audio_Clip clip, size_t frames, Clip_Maker make) {
    if (const Clip_Id existing = find_clip(clip.name); existing != no_clip) {
        log_error("clip " + clip.name + " added twice; the first is kept");
        return existing;
    }
    // The rate has passed valid_format, so this does not divide by zero; 22050 frames at 44100
    // give 0.5 seconds.
    clip.length = static_cast<float>(static_cast<double>(frames) / clip.sample_rate);
    clips_.push_back(std::move(clip));
    makers_.push_back({std::move(make), frames});
    const auto id = static_cast<Clip_Id>(clips_.size());
    if (!makers_.back().make) output_->add_clip(id, clips_.back());
    return id;
}

Clip_Id Audio::add_clip(std::string name, std::vector<int16_t> samples, int channels, int sample_rate) {
    if (!valid_format(name, channels, sample_rate)) return no_clip;
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        log_error("clip " + name + ": stereo samples are not in pairs");
        return no_clip;
    }
    Audio_Clip clip;
    clip.name = std::move(name);
    clip.channels = channels;
    clip.sample_rate = sample_rate;
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    clip.samples = std::move(samples);
    return push(std::move(clip), frames, {});
}

Clip_Id Audio::add_clip(std::string name, Clip_Maker make, size_t frames, int channels, int sample_rate) {
    if (!valid_format(name, channels, sample_rate)) return no_clip;
    // Without a maker the clip becomes silence of the stated length, with its samples already
    // present.
    if (!make) return add_clip(std::move(name), std::vector<int16_t>(frames * static_cast<size_t>(channels)), channels, sample_rate);
    Audio_Clip clip;
    clip.name = std::move(name);
    clip.channels = channels;
    clip.sample_rate = sample_rate;
    return push(std::move(clip), frames, std::move(make));
}

// Expects a valid id. An output that wants no samples leaves the maker in place, so a later output
// can still have the clip made. Once run, the maker is emptied, which marks the samples as
// present.
void Audio::make_samples(Clip_Id id) {
    Maker& maker = makers_[static_cast<size_t>(id) - 1];
    if (!maker.make || !output_->wants_samples()) return;
    Audio_Clip& clip = clips_[static_cast<size_t>(id) - 1];
    clip.samples = maker.make();
    maker.make = {};
    const size_t expected = maker.frames * static_cast<size_t>(clip.channels);
    if (clip.samples.size() != expected) {
        log_error("clip " + clip.name + " made " + std::to_string(clip.samples.size()) + " samples instead of " +
                  std::to_string(expected));
        clip.samples.resize(expected);
    }
    output_->add_clip(id, clip);
}

Clip_Id Audio::find_clip(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<Clip_Id>(i + 1);
    return no_clip;
}

const Audio_Clip* Audio::clip(Clip_Id id) const {
    if (id <= 0 || static_cast<size_t>(id) > clips_.size()) return nullptr;
    return &clips_[static_cast<size_t>(id) - 1];
}

float Audio::clip_length(Clip_Id id) const {
    const Audio_Clip* c = clip(id);
    return c ? c->length : 0.0f;
}

// Clips that have samples go over before the voices, because the output's play names a clip by id.
// Voices keep their ids, so those held by callers stay valid. A paused voice is started and then
// paused, since play has no paused form.
void Audio::set_output(Audio_Output* output) {
    output_ = output ? output : &null_output_;
    for (size_t i = 0; i < clips_.size(); ++i)
        if (!makers_[i].make) output_->add_clip(static_cast<Clip_Id>(i + 1), clips_[i]);
    for (uint32_t slot = 0; slot < voices_.size(); ++slot) {
        const Voice& v = voices_[slot];
        if (!v.alive) continue;
        const Voice_Id id{slot, v.generation};
        make_samples(v.clip);
        output_->play(id, v.clip, v.loop, v.volume);
        if (v.paused) output_->pause(id);
    }
}

Voice_Id Audio::play(Clip_Id clip_id, bool loop, float volume) {
    if (!clip(clip_id)) return {};
    make_samples(clip_id);
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(voices_.size());
        voices_.emplace_back();
    }
    Voice& v = voices_[slot];
    // The generation comes from one counter for all slots, so when voice {0, 1} ends and slot 0 is
    // reused as {0, 2}, find rejects the old id.
    v = Voice{next_generation_++, true, loop, false, clip_id, clamp_volume(volume), 0};
    ++live_;
    const Voice_Id id{slot, v.generation};
    output_->play(id, clip_id, loop, v.volume);
    return id;
}

Audio::Voice* Audio::find(Voice_Id id) {
    if (!id || id.slot >= voices_.size()) return nullptr;
    Voice& v = voices_[id.slot];
    return v.alive && v.generation == id.generation ? &v : nullptr;
}

const Audio::Voice* Audio::find(Voice_Id id) const { return const_cast<Audio*>(this)->find(id); }

// Needs a live slot: a second call would put it in free_ twice, and two voices would share it. The
// entry stays in voices_, so advance can end voices while looping over the slots.
void Audio::end(uint32_t slot) {
    Voice& v = voices_[slot];
    const Voice_Id id{slot, v.generation};
    v.alive = false;
    free_.push_back(slot);
    --live_;
    output_->stop(id);
}

void Audio::stop(Voice_Id voice) {
    if (find(voice)) end(voice.slot);
}

void Audio::pause(Voice_Id voice) {
    Voice* v = find(voice);
    if (!v || v->paused) return;
    v->paused = true;
    output_->pause(voice);
}

void Audio::resume(Voice_Id voice) {
    Voice* v = find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    output_->resume(voice);
}

void Audio::set_volume(Voice_Id voice, float volume) {
    Voice* v = find(voice);
    if (!v) return;
    const float clamped = clamp_volume(volume);
    if (clamped == v->volume) return;
    v->volume = clamped;
    output_->set_volume(voice, clamped);
}

bool Audio::is_playing(Voice_Id voice) const {
    const Voice* v = find(voice);
    return v && !v->paused;
}

bool Audio::is_paused(Voice_Id voice) const {
    const Voice* v = find(voice);
    return v && v->paused;
}

float Audio::time(Voice_Id voice) const {
    const Voice* v = find(voice);
    return v ? v->time : 0.0f;
}

void Audio::advance(float unscaled_dt) {
    // A NaN passes the first test, so it needs its own.
    if (unscaled_dt <= 0 || std::isnan(unscaled_dt)) return;
    for (uint32_t slot = 0; slot < voices_.size(); ++slot) {
        Voice& v = voices_[slot];
        if (!v.alive || v.paused) continue;
        const float length = clips_[static_cast<size_t>(v.clip) - 1].length;
        v.time += unscaled_dt;
        // A 2 second loop at 1.75 advanced by 0.5 wraps to 0.25, while a one-shot ends there.
        if (v.time < length) continue;
        if (!v.loop) {
            end(slot);
        } else {
            // A zero-length loop stays at 0 rather than dividing by zero.
            v.time = length > 0 ? std::fmod(v.time, length) : 0;
        }
    }
}

}  // namespace platform
