#pragma once
// The engine's voices through SDL_mixer: each clip converted once to the device's
// format and kept as a chunk, each voice on a mixer channel of its own. Channels
// remember which voice they carry, so a late stop for a voice whose channel has
// since gone to another one changes nothing.
#include <SDL_mixer.h>

#include <memory>
#include <vector>

#include "platform/audio_output.h"

namespace platform::sdl {

class Sdl_Audio_Output final : public Audio_Output {
public:
    Sdl_Audio_Output() = default;
    ~Sdl_Audio_Output() override;
    Sdl_Audio_Output(const Sdl_Audio_Output&) = delete;
    Sdl_Audio_Output& operator=(const Sdl_Audio_Output&) = delete;

    // False, logged once, when no sound device opens: the game then runs silent.
    bool open();
    bool is_open() const { return open_; }

    void add_clip(Clip_Id id, const Audio_Clip& clip) override;
    void play(Voice_Id voice, Clip_Id clip, bool loop, float volume) override;
    void stop(Voice_Id voice) override;
    void pause(Voice_Id voice) override;
    void resume(Voice_Id voice) override;
    void set_volume(Voice_Id voice, float volume) override;

    // The channel a voice plays on, or -1.
    int channel_of(Voice_Id voice) const;
    // Heard now: on its channel, playing and not paused.
    bool sounding(Voice_Id voice) const;

private:
    struct Chunk {
        std::vector<Uint8> data;  // the chunk points into this
        Mix_Chunk* chunk = nullptr;
    };
    int free_channel();

    bool open_ = false;
    int frequency_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    std::vector<std::unique_ptr<Chunk>> chunks_;  // by clip id
    std::vector<Voice_Id> channel_voice_;        // by channel
    std::vector<int> voice_channel_;             // by voice slot
};

}  // namespace platform::sdl
