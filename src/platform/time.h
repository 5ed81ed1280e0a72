#pragma once
// Frame timing. The game advances with the scaled delta; the interface uses the unscaled one.

namespace platform {

struct Time {
    float delta_time = 0;           // scaled by time_scale
    float unscaled_delta_time = 0;
    float time_scale = 1;           // the game speed: 0, 1 or 2
    double time = 0;                // scaled time since start
    double unscaled_time = 0;
    long long frame_count = 0;
};

}  // namespace platform
