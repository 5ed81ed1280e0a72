#pragma once
// Where sound actually goes. The bookkeeping in Audio calls this on every change;
// the SDL backend turns the calls into mixer channels, headless runs keep the
// null output. Voices are never reused under the same id, so a late call about an
// old voice can be told apart from the voice now in its slot.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Clip_Id = int32_t;
inline constexpr Clip_Id no_clip = 0;

struct Audio_Clip {
    std::string name;
    std::vector<int16_t> samples;  // interleaved when stereo
    int channels = 1;              // 1 or 2
    int sample_rate = 44100;
    float length = 0;              // seconds
};

struct Voice_Id {
    uint32_t slot = 0;        // dense index, for backends that keep a table per voice
    uint32_t generation = 0;  // 0 never names a voice
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(Voice_Id, Voice_Id) = default;
};

class Audio_Output {
public:
    virtual ~Audio_Output() = default;
    virtual void add_clip(Clip_Id id, const Audio_Clip& clip) = 0;
    // volume is 0..1, already the source's volume times any one-shot scale.
    virtual void play(Voice_Id voice, Clip_Id clip, bool loop, float volume) = 0;
    // The voice ended: stopped, finished by the clock, or its source went away.
    virtual void stop(Voice_Id voice) = 0;
    virtual void pause(Voice_Id voice) = 0;
    virtual void resume(Voice_Id voice) = 0;
    virtual void set_volume(Voice_Id voice, float volume) = 0;
    // False where nothing is heard, so clips made on demand are never made.
    virtual bool wants_samples() const { return true; }
};

// Headless: the bookkeeping runs, nothing is heard.
class Null_Audio_Output final : public Audio_Output {
public:
    void add_clip(Clip_Id, const Audio_Clip&) override {}
    void play(Voice_Id, Clip_Id, bool, float) override {}
    void stop(Voice_Id) override {}
    void pause(Voice_Id) override {}
    void resume(Voice_Id) override {}
    void set_volume(Voice_Id, float) override {}
    bool wants_samples() const override { return false; }
};

}  // namespace platform
