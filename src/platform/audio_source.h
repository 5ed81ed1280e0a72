#pragma once
// A sound player on a scene object, as the game's music and effects players
// are: one main clip (play, stop, pause, resume, loop) plus any number of
// overlapping one-shots. The volume applies to everything the source plays;
// a one-shot's own scale multiplies it. Destroying the object stops its voices.
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

namespace platform {

class Audio_Source : public Behaviour {
public:
    Clip_Id clip = no_clip;
    bool loop = false;

    float volume() const { return volume_; }
    // Clamped to 0..1; reaches every voice of the source at once.
    void set_volume(float volume);

    // Restarts the main clip from its start; does nothing without a clip.
    void play();
    // Overlaps whatever plays; volume_scale 0..1 times the source's volume.
    void play_one_shot(Clip_Id one_shot, float volume_scale = 1);
    // Stops the main clip and the one-shots.
    void stop();
    void pause();
    void resume();
    bool is_paused() const { return paused_; }
    // The main clip or a one-shot is sounding (not paused).
    bool is_playing() const;
    // Position of the main clip in seconds; 0 when it is not playing.
    float time() const;

    void awake() override;
    void on_destroy() override;

private:
    struct One_Shot {
        Voice_Id voice;
        float scale = 1;
    };
    void prune_one_shots();

    Audio* audio_ = nullptr;
    float volume_ = 1;
    bool paused_ = false;
    Voice_Id main_;
    std::vector<One_Shot> one_shots_;
};

}  // namespace platform
