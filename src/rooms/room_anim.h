#pragma once
// A room's idle animation, on the picture it plays over: every 3 to 9 seconds of
// game time, and when the player taps the room, a few frames drawn for the room's
// kind play once; between times the picture is empty.
#include <array>

#include "art/room_idle_art.h"
#include "core/Room_types.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

class room_anim : public platform::Behaviour {
public:
    static constexpr float frame_seconds = 0.15f;
    static constexpr int min_gap = 3, max_gap = 9;  // whole seconds between two plays

    Room_name kind = Room_name::仓库;
    float countdown = 0;

    void start() override;
    void update() override;
    // Plays the frames from the first; a play under way starts over.
    void Play();
    bool Playing() const { return frame_ >= 0; }
    int Frame() const { return frame_; }

private:
    void Show(int frame);
    platform::Sprite_Renderer* picture_ = nullptr;
    std::array<platform::Sprite_Id, art::room_idle_frames> frames_{};
    int frame_ = -1;
    float frame_time_ = 0;
};
