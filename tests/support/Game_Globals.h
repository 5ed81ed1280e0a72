#pragma once
// The colony fixtures' base puts every global back (support/Game_Reset.h) before
// and after each test.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/Game_Reset.h"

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
