#pragma once
// Every global of the game and its engine put back to a fresh start, the layers
// named as the game names them at start-up; for test fixtures and fuzz targets alike.
#include <cstdint>

#include "core/Draw_Layers.h"
#include "core/EventManager.h"
#include "genetics/Gene_Manager.h"
#include "support/Platform_Globals.h"

inline void reset_game_globals(uint64_t seed) {
    reset_platform_globals(seed);
    EventManager::reset_instance();
    Gene_Manager::reset_instance();
    Register_Draw_Layers();
}
