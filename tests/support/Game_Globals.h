#pragma once
// Every global of the game and its engine put back to a fresh start, the layers
// named as the game names them at start-up. The colony fixtures' base calls it
// before and after each test.
#include <gtest/gtest.h>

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

// The base of every fixture that builds a colony: a clean start, and a clean end.
class Game_Globals_Test : public ::testing::Test {
protected:
    // Seeds the shared random source; a fixture that wants another seed passes it.
    void SetUp() override { Reset_Globals(1); }
    void Reset_Globals(uint64_t seed) {
        reset_game_globals(seed);
        platform::set_log_to_stderr(false);
    }
    void TearDown() override {
        reset_game_globals(1);
        platform::set_log_to_stderr(true);
    }
};
