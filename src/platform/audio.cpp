#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {
namespace {

float clamp_volume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Audio::Audio() : output_(&null_output_) {}

Clip_Id Audio::add_clip(std::string name, std::vector<int16_t> samples, int channels, int sample_rate) {
    if (channels != 1 && channels != 2) {
        log_error("clip " + name + ": channels must be 1 or 2, got " + std::to_string(channels));
        return no_clip;
    }
    if (sample_rate <= 0) {
        log_error("clip " + name + ": bad sample rate " + std::to_string(sample_rate));
        return no_clip;
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        log_error("clip " + name + ": stereo samples are not in pairs");
        return no_clip;
    }
    if (const Clip_Id existing = find_clip(name); existing != no_clip) {
        log_error("clip " + name + " added twice; the first is kept");
        return existing;
    }
    Audio_Clip clip;
    clip.name = std::move(name);
    clip.channels = channels;
    clip.sample_rate = sample_rate;
    clip.length = static_cast<float>(static_cast<double>(samples.size() / static_cast<size_t>(channels)) / sample_rate);
    clip.samples = std::move(samples);
    clips_.push_back(std::move(clip));
    const auto id = static_cast<Clip_Id>(clips_.size());
    output_->add_clip(id, clips_.back());
    return id;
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

void Audio::set_output(Audio_Output* output) {
    output_ = output ? output : &null_output_;
    for (size_t i = 0; i < clips_.size(); ++i) output_->add_clip(static_cast<Clip_Id>(i + 1), clips_[i]);
    for (uint32_t slot = 0; slot < voices_.size(); ++slot) {
        const Voice& v = voices_[slot];
        if (!v.alive) continue;
        const Voice_Id id{slot, v.generation};
        output_->play(id, v.clip, v.loop, v.volume);
        if (v.paused) output_->pause(id);
    }
}

Voice_Id Audio::play(Clip_Id clip_id, bool loop, float volume) {
    if (!clip(clip_id)) return {};
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(voices_.size());
        voices_.emplace_back();
    }
    Voice& v = voices_[slot];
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
    if (unscaled_dt <= 0 || std::isnan(unscaled_dt)) return;
    for (uint32_t slot = 0; slot < voices_.size(); ++slot) {
        Voice& v = voices_[slot];
        if (!v.alive || v.paused) continue;
        const float length = clips_[static_cast<size_t>(v.clip) - 1].length;
        v.time += unscaled_dt;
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
