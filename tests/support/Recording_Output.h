#pragma once
// Hears what the engine's sound would play: each start with its clip's name, whether
// it loops and its volume, so a test can say which sounds played in which order.
#include <string>
#include <vector>

#include "platform/audio.h"

class Recording_Output : public platform::Audio_Output {
public:
    struct Play {
        std::string clip;
        bool loop;
        float volume;
    };
    std::vector<Play> plays;
    std::vector<std::string> clip_names;  // id - 1

    void add_clip(platform::Clip_Id id, const platform::Audio_Clip& clip) override {
        if (clip_names.size() < static_cast<size_t>(id)) clip_names.resize(static_cast<size_t>(id));
        clip_names[static_cast<size_t>(id) - 1] = clip.name;
    }
    void play(platform::Voice_Id, platform::Clip_Id clip, bool loop, float volume) override {
        plays.push_back({clip_names[static_cast<size_t>(clip) - 1], loop, volume});
    }
    void stop(platform::Voice_Id) override {}
    void pause(platform::Voice_Id) override {}
    void resume(platform::Voice_Id) override {}
    void set_volume(platform::Voice_Id, float) override {}

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Play& p : plays) out.push_back(p.clip);
        return out;
    }
    std::vector<std::string> take() {
        auto out = names();
        plays.clear();
        return out;
    }
};
