// A colony killed at any moment of its writes starts again from the save or its
// backup, with every cat, and loses nothing but the minutes since the last save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "core/Archidata_system.h"
#include "core/ArchiveData_manager.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "support/Game_Scene_Fixture.h"

namespace {

class KillProof : public Game_Scene_Fixture {
protected:
    // A played colony on disk that saves every few frames once it is loaded.
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        run_game_seconds(60);
        ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
        engine.reset();
        AchiveData saved = *Archidata_system::Load("AchiveData");
        saved.Autosave_gap = 0.05f;
        ASSERT_TRUE(Archidata_system::Save("AchiveData", saved));
        cats = saved.All_Cat_Data.size();
        saved_time = saved.Game_time;
        ASSERT_GT(cats, 0u);
    }

    // Kills the child after `delay` and checks what the next start would load.
    void Kill_And_Check(pid_t child, std::chrono::microseconds delay, int round) {
        ASSERT_GE(child, 0);
        ::usleep(static_cast<useconds_t>(delay.count()));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const Archive_Read read = Archidata_system::Read("AchiveData");
        ASSERT_TRUE(read.archive) << "round " << round;
        EXPECT_NE(read.source, Archive_Source::lost) << "round " << round;
        EXPECT_TRUE(read.archive->Had_Shop_AchiData) << "round " << round;
        EXPECT_EQ(read.archive->All_Cat_Data.size(), cats) << "round " << round;
        EXPECT_GE(read.archive->Game_time, saved_time) << "round " << round << ": saved minutes were lost";
        saved_time = read.archive->Game_time;
        // What the next start loaded is what it plays on.
        if (read.source == Archive_Source::backup) {
            ASSERT_TRUE(Archidata_system::Save("AchiveData", *read.archive));
        }
    }

    size_t cats = 0;
    double saved_time = 0;
};

TEST_F(KillProof, AutosaveOnTheWriterThreadKilledMidWrite) {
    for (int round = 0; round < 16; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The player's game: autosaves go to the writer thread while the colony plays on.
            engine = std::make_unique<platform::Engine>();
            register_game_scenes(*engine, {.autosave = true});
            engine->load_scene_now("Game");
            for (;;) engine->step(platform::headless::frame_time);
        }
        Kill_And_Check(child, std::chrono::microseconds(40000 + round * 9000), round);
    }
}

TEST_F(KillProof, HeadlessSaveRunKilledAtManyPoints) {
    const std::string dir = save_dir->path.string(), report = save_dir->file("report.json");
    const auto run = [&] {
        ::execl(STARCATS_BINARY, STARCATS_BINARY, "--headless", "--minutes", "1", "--save", "--data-dir", dir.c_str(),
                "--report", report.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    };
    // How long a whole run takes here, so that the kills spread over its end, where it writes.
    const auto start = std::chrono::steady_clock::now();
    const pid_t whole = ::fork();
    if (whole == 0) run();
    int status = 0;
    ::waitpid(whole, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    saved_time = Archidata_system::Load("AchiveData")->Game_time;
    for (int round = 0; round < 16; ++round) {
        const pid_t child = ::fork();
        if (child == 0) run();
        Kill_And_Check(child, length * (60 + round * 3) / 100, round);
    }
}

}  // namespace
