#pragma once
// Drives the engine without a window: a fixed frame time, no drawing, no sound
// device, no input. Tests, benchmarks and --headless all run the game this way.
#include <functional>

#include "platform/engine.h"

namespace platform::headless {

inline constexpr float frame_time = 1.0f / 60.0f;

void run_frames(Engine& engine, long long frames);
// The same, with `feed` called before each step: where a backend feeds input.
void run_frames(Engine& engine, long long frames, const std::function<void()>& feed);
// The number of fixed frames that advance the game by game_seconds at the given time scale.
long long frames_for(double game_seconds, float time_scale);

}  // namespace platform::headless
