/*
 * Drives voices in the engine's Audio for one scene object and holds only their ids; Audio ignores
 * ids of voices that have ended. awake must run before the calls that go through audio_. clip and
 * loop are read when play runs, so later changes wait for the next play.
 */
#include "platform/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace platform {

void Audio_Source::awake() { audio_ = &scene().engine().audio(); }

void Audio_Source::on_destroy() { stop(); }

void Audio_Source::set_volume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    audio_->set_volume(main_, volume_);
    // The scale is kept because Audio knows only the product: 0.5 times 0.4 gives 0.2.
    for (auto& s : one_shots_) audio_->set_volume(s.voice, volume_ * s.scale);
}

void Audio_Source::play() {
    audio_->stop(main_);
    main_ = audio_->play(clip, loop, volume_);
    // Starting the main clip also ends a pause for the one-shots.
    if (paused_) resume();
}

void Audio_Source::play_one_shot(Clip_Id one_shot, float volume_scale) {
    prune_one_shots();
    const float scale = std::isnan(volume_scale) ? 0.0f : std::clamp(volume_scale, 0.0f, 1.0f);
    const Voice_Id voice = audio_->play(one_shot, false, volume_ * scale);
    if (voice) one_shots_.push_back({voice, scale});
}

void Audio_Source::stop() {
    audio_->stop(main_);
    main_ = {};
    for (auto& s : one_shots_) audio_->stop(s.voice);
    one_shots_.clear();
    paused_ = false;
}

void Audio_Source::pause() {
    paused_ = true;
    audio_->pause(main_);
    for (auto& s : one_shots_) audio_->pause(s.voice);
}

void Audio_Source::resume() {
    paused_ = false;
    audio_->resume(main_);
    for (auto& s : one_shots_) audio_->resume(s.voice);
}

bool Audio_Source::is_playing() const {
    if (audio_->is_playing(main_)) return true;
    return std::any_of(one_shots_.begin(), one_shots_.end(), [&](const One_Shot& s) { return audio_->is_playing(s.voice); });
}

float Audio_Source::time() const { return audio_->time(main_); }

// Audio ends one-shots by its own clock without telling the source, so dead ids are dropped here.
void Audio_Source::prune_one_shots() {
    std::erase_if(one_shots_, [&](const One_Shot& s) { return !audio_->is_alive(s.voice); });
}

}  // namespace platform
