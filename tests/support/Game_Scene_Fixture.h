#pragma once
// Boots the real colony scene headless with the real tables, in a save folder of
// its own, from a fixed seed; scenario tests run it for game minutes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/EventManager.h"
#include "core/Scenes.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"

class Game_Scene_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        save_dir = std::filesystem::temp_directory_path() / ("starcats-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(save_dir);
        std::filesystem::create_directories(save_dir);
        platform::set_data_dir(save_dir.string());
        platform::set_log_to_stderr(false);
        platform::random().seed(seed);
        EventManager::reset_instance();
        engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine);
    }
    void TearDown() override {
        engine.reset();
        EventManager::reset_instance();
        platform::set_log_to_stderr(true);
        std::error_code ec;
        std::filesystem::remove_all(save_dir, ec);
    }
    // Loads the colony and runs its first frame, so every start has run.
    void boot() {
        engine->load_scene_now("Game");
        engine->step(platform::headless::frame_time);
    }
    void run_game_seconds(double seconds) {
        platform::headless::run_frames(*engine, platform::headless::frames_for(seconds, engine->time_scale()));
    }

    uint64_t seed = 1;
    std::filesystem::path save_dir;
    std::unique_ptr<platform::Engine> engine;
};
