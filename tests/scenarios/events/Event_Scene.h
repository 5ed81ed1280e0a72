#pragma once
// The colony booted with its random events on. Effect tests switch the draws off and
// start what they need through the test hook; every error line is kept.
#include <string>
#include <vector>

#include "core/ArchiveData_manager.h"
#include "events/event_manager.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "platform/log.h"
#include "support/Game_Scene_Fixture.h"

class Event_Scene : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        scene_options.events = true;
        listener_ = platform::add_log_listener([this](const std::string& line, const std::string&, platform::Log_Type type) {
            if (type == platform::Log_Type::error || type == platform::Log_Type::exception) errors.push_back(line);
        });
    }
    void TearDown() override {
        platform::remove_log_listener(listener_);
        Game_Scene_Fixture::TearDown();
    }
    // Booted, with no drawn event to get in the way.
    event_manager& boot_quiet() {
        boot();
        director().random_draws = false;
        return director();
    }

public:
    event_manager& director() const { return *event_manager::Instance(); }
    Game_Manager& game() const { return *Game_Manager::Instance(); }

protected:
    // Saved, and the colony scene entered again from that save.
    void save_and_reload(bool quiet = true) {
        ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
        boot();
        if (quiet) director().random_draws = false;
    }
    void run_to_end_of_event() {
        while (director().On_Event_task) engine->step(platform::headless::frame_time);
    }

    std::vector<std::string> errors;

private:
    int listener_ = 0;
};
