#pragma once
// The engine's sound bookkeeping: the registered clips and the voices now
// sounding. Voices advance with unscaled time, so headless runs know when a
// one-shot ends exactly as a run with sound would, and a paused game (time
// scale 0) keeps its music. Every change is forwarded to the Audio_Output.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_output.h"

namespace platform {

class Audio {
public:
    Audio();

    // Start-up: clips are made once. Bad PCM (channels other than 1 or 2, a
    // sample rate of 0 or less, a ragged stereo buffer) is logged and gives no_clip;
    // a name used twice is logged and keeps the first clip.
    Clip_Id add_clip(std::string name, std::vector<int16_t> samples, int channels, int sample_rate);
    // A clip whose samples are made when an output that is heard first plays it;
    // its length, from `frames`, is known at once. Made samples of another count
    // are logged and cut or padded to it, so the bookkeeping never changes.
    using Clip_Maker = std::function<std::vector<int16_t>()>;
    Clip_Id add_clip(std::string name, Clip_Maker make, size_t frames, int channels, int sample_rate);
    // Start-up lookup; no_clip when unknown.
    Clip_Id find_clip(std::string_view name) const;
    // Seconds; 0 for no_clip or an unknown id.
    float clip_length(Clip_Id id) const;
    const Audio_Clip* clip(Clip_Id id) const;
    size_t clip_count() const { return clips_.size(); }

    // Hands the clips and the voices sounding now to the new output; nullptr
    // goes back to the null output. The output must outlive its use here.
    void set_output(Audio_Output* output);

    // A voice of a valid clip; an empty id for no_clip. volume is clamped to 0..1.
    Voice_Id play(Clip_Id clip, bool loop, float volume);
    void stop(Voice_Id voice);
    void pause(Voice_Id voice);
    void resume(Voice_Id voice);
    void set_volume(Voice_Id voice, float volume);
    // Sounding: started, not ended, not paused.
    bool is_playing(Voice_Id voice) const;
    bool is_paused(Voice_Id voice) const;
    bool is_alive(Voice_Id voice) const { return find(voice) != nullptr; }
    // Playback position in seconds (within the clip for a loop); 0 when ended.
    float time(Voice_Id voice) const;
    size_t voice_count() const { return live_; }

    // Called by Engine::step before the frame's behaviours: voices started in a
    // frame begin counting in the next one. Unpaused one-shots end once their
    // time reaches the clip's length.
    void advance(float unscaled_dt);

private:
    struct Voice {
        uint32_t generation = 0;
        bool alive = false;
        bool loop = false;
        bool paused = false;
        Clip_Id clip = no_clip;
        float volume = 1;
        float time = 0;
    };
    Voice* find(Voice_Id id);
    const Voice* find(Voice_Id id) const;
    void end(uint32_t slot);
    bool valid_format(const std::string& name, int channels, int sample_rate) const;
    Clip_Id push(Audio_Clip clip, size_t frames, Clip_Maker make);
    void make_samples(Clip_Id id);

    std::vector<Audio_Clip> clips_;  // id - 1
    struct Maker {
        Clip_Maker make;  // empty once the samples are there
        size_t frames = 0;
    };
    std::vector<Maker> makers_;  // id - 1
    std::vector<Voice> voices_;      // slots, reused
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    uint32_t next_generation_ = 1;
    Null_Audio_Output null_output_;
    Audio_Output* output_;
};

}  // namespace platform
