/*
 * Plays engine voices on SDL_mixer channels. A successful open() has to come first: it reads the
 * device format that add_clip() converts samples to and sizes the channel table, and until then
 * add_clip() and play() return without effect. play() records the link between voice and channel
 * twice, by channel and by voice slot. Stopping, pausing, resuming and volume changes go through
 * channel_of(), which trusts a link only while both records agree.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log.h"

namespace platform::sdl {
namespace {

// Maps 0..1 onto SDL_mixer's 0..128, so 0.5 gives 64; values outside the range are clamped first.
int mixer_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool Sdl_Audio_Output::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_info(std::string("no sound device, running silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may settle on another rate or channel count than requested, so the real values
    // are read back for add_clip() to convert to.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    channel_voice_.assign(static_cast<size_t>(Mix_AllocateChannels(32)), Voice_Id{});
    open_ = true;
    return true;
}

Sdl_Audio_Output::~Sdl_Audio_Output() {
    if (!open_) return;
    // Playback stops before the chunks are freed, and the sample bytes go last, with the members,
    // so the mixer never reads freed memory.
    Mix_HaltChannel(-1);
    for (auto& c : chunks_)
        if (c && c->chunk) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sdl_Audio_Output::add_clip(Clip_Id id, const Audio_Clip& clip) {
    if (!open_ || id <= 0 || clip.samples.empty()) return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sample_rate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        log_error("sound " + clip.name + " cannot be converted: " + SDL_GetError());
        return;
    }
    auto chunk = std::make_unique<Chunk>();
    const size_t bytes = clip.samples.size() * sizeof(int16_t);
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place, so the buffer needs room for the largest intermediate size. Going
    // from mono to stereo alone doubles the data: 1000 bytes need at least 2000.
    chunk->data.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(chunk->data.data(), clip.samples.data(), bytes);
    cvt.buf = chunk->data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log_error("sound " + clip.name + " cannot be converted: " + SDL_GetError());
        return;
    }
    chunk->data.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The mixer chunk borrows this memory instead of copying it, so data must not be resized from
    // here on.
    chunk->chunk = Mix_QuickLoad_RAW(chunk->data.data(), static_cast<Uint32>(chunk->data.size()));
    if (!chunk->chunk) return;
    const auto index = static_cast<size_t>(id);
    if (chunks_.size() <= index) chunks_.resize(index + 1);
    // When an id is added again, the old chunk is freed before the move below destroys the bytes
    // it points into.
    if (chunks_[index] && chunks_[index]->chunk) Mix_FreeChunk(chunks_[index]->chunk);
    chunks_[index] = std::move(chunk);
}

// A paused channel counts as taken, so its voice can still be resumed.
int Sdl_Audio_Output::free_channel() {
    for (size_t c = 0; c < channel_voice_.size(); ++c)
        if (!Mix_Playing(static_cast<int>(c)) && !Mix_Paused(static_cast<int>(c))) return static_cast<int>(c);
    // Every channel is busy: twice as many.
    const int before = static_cast<int>(channel_voice_.size());
    // Growing from 32 to 64 returns 32, the first new channel. If the mixer grants no more, the
    // result is -1 and play() drops the sound.
    channel_voice_.resize(static_cast<size_t>(Mix_AllocateChannels(before * 2)), Voice_Id{});
    return static_cast<int>(channel_voice_.size()) > before ? before : -1;
}

void Sdl_Audio_Output::play(Voice_Id voice, Clip_Id clip, bool loop, float volume) {
    if (!open_ || !voice || clip <= 0 || static_cast<size_t>(clip) >= chunks_.size() || !chunks_[static_cast<size_t>(clip)]) return;
    const int channel = free_channel();
    if (channel < 0) return;
    // A channel keeps the volume of its last voice, so the new one is set before the sound starts.
    Mix_Volume(channel, mixer_volume(volume));
    if (Mix_PlayChannel(channel, chunks_[static_cast<size_t>(clip)]->chunk, loop ? -1 : 0) < 0) return;
    channel_voice_[static_cast<size_t>(channel)] = voice;
    if (voice_channel_.size() <= voice.slot) voice_channel_.resize(voice.slot + 1, -1);
    voice_channel_[voice.slot] = channel;
}

// A voice that ended by itself still maps to its channel until another play() takes that channel
// over; sounding() is the test for whether it is heard.
int Sdl_Audio_Output::channel_of(Voice_Id voice) const {
    if (!voice || voice.slot >= voice_channel_.size()) return -1;
    const int channel = voice_channel_[voice.slot];
    return channel >= 0 && channel_voice_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

bool Sdl_Audio_Output::sounding(Voice_Id voice) const {
    const int channel = channel_of(voice);
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

void Sdl_Audio_Output::stop(Voice_Id voice) {
    const int channel = channel_of(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channel_voice_[static_cast<size_t>(channel)] = {};
    voice_channel_[voice.slot] = -1;
}

void Sdl_Audio_Output::pause(Voice_Id voice) {
    if (const int channel = channel_of(voice); channel >= 0) Mix_Pause(channel);
}

void Sdl_Audio_Output::resume(Voice_Id voice) {
    if (const int channel = channel_of(voice); channel >= 0) Mix_Resume(channel);
}

void Sdl_Audio_Output::set_volume(Voice_Id voice, float volume) {
    if (const int channel = channel_of(voice); channel >= 0) Mix_Volume(channel, mixer_volume(volume));
}

}  // namespace platform::sdl
