#pragma once
// The engine's globals put back as a fresh program has them, so that no test leaks
// state into the next (a layer added in one test is gone in the next).
#include <cstdint>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/physics_layers.h"
#include "platform/random.h"
#include "platform/render/sorting_layer.h"

inline void reset_platform_globals(uint64_t seed) {
    platform::physics_layers() = platform::Physics_Layers{};
    platform::sorting_layers() = platform::Sorting_Layers{};
    platform::random().seed(seed);
    platform::set_data_dir("");
    platform::set_log_file("");
}
