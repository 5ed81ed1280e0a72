/*
 * Steps the engine at the fixed frame time, checking for a quit before each frame, so a quit
 * during one frame stops the next.
 */
#include "platform/headless/headless_runner.h"

#include <cmath>

namespace platform::headless {

void run_frames(Engine& engine, long long frames) {
    for (long long i = 0; i < frames && !engine.quit_requested(); ++i) engine.step(frame_time);
}

void run_frames(Engine& engine, long long frames, const std::function<void()>& feed) {
    for (long long i = 0; i < frames && !engine.quit_requested(); ++i) {
        feed();
        engine.step(frame_time);
    }
}

long long frames_for(double game_seconds, float time_scale) {
    if (time_scale <= 0) return 0;
    // Rounded to the nearest frame: 10 game seconds at scale 2 take 10 / (1/60 × 2) = 300 frames.
    return static_cast<long long>(std::llround(game_seconds / (static_cast<double>(frame_time) * time_scale)));
}

}  // namespace platform::headless
