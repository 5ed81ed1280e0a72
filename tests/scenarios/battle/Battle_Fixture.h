#pragma once
// The real colony booted headless, with helpers to start a test battle of chosen
// cats against chosen enemies and to run it by game or real time.
#include <functional>
#include <string>
#include <vector>

#include "battle/Battale_Manager.h"
#include "battle/Battle_Transition.h"
#include "battle/Cat_Character_Control.h"
#include "battle/Enemy_Character_Control.h"
#include "battle/Spawn_Manager.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "game/Outcome_Presser.h"
#include "platform/log.h"
#include "support/Game_Scene_Fixture.h"

class Battle_Fixture : public Game_Scene_Fixture {
protected:
    // The ship leaves, then the field opens.
    static constexpr double entry_seconds = battle_clip::ship_attack_length + battle_clip::field_open_length;
    static constexpr double return_seconds = battle_clip::field_close_length + battle_clip::ship_back_length;

    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        game = Game_Manager::Instance();
        director = Battale_Manager::Instance();
        spawner = Spawn_Manager::Instance();
        ASSERT_NE(director, nullptr);
        ASSERT_NE(spawner, nullptr);
        // The outcome panel's button is pressed two real seconds after it shows.
        engine->scene().create("Outcome_Presser").add<Outcome_Presser>();
        log_id = platform::add_log_listener(
            [this](const std::string& message, const std::string&, platform::Log_Type) { log.push_back(message); });
    }
    void TearDown() override {
        platform::remove_log_listener(log_id);
        Game_Scene_Fixture::TearDown();
    }

    static cat_data_pacage Test_Cat(int level) {
        cat_data_pacage cat;
        cat.data.Cur_lv = level;
        cat.draw = game_tables().looks.Get_Random_Modle();
        return cat;
    }
    // A battle of test cats of these levels against these kinds, set up and started.
    void Enter(const std::vector<Enemy_Type>& enemies, const std::vector<int>& cat_levels) {
        std::vector<cat_data_pacage> cats;
        for (int level : cat_levels) cats.push_back(Test_Cat(level));
        ASSERT_TRUE(game->Test_Enter_battle(enemies, cats));
        run_game_seconds(entry_seconds + Battale_Manager::spawn_delay + 0.05);
        ASSERT_TRUE(director->Battel_start);
    }
    Cat_Character_Control& Cat(size_t i) { return *static_cast<Cat_Character_Control*>(director->Cat_list.at(i)); }
    Enemy_Character_Control& Enemy(size_t i) {
        return *static_cast<Enemy_Character_Control*>(director->Enem_list.at(i));
    }
    void Step() { engine->step(platform::headless::frame_time); }
    // Frames until the condition holds; false when it never did within the frames.
    bool Run_Until(const std::function<bool()>& done, int max_frames = 60 * 400) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    int Log_Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log) n += l == line;
        return n;
    }
    void Kill(Character_Control& fighter) {
        fighter.Unattack = false;
        float hurt = 0;
        fighter.On_Hurt(1e6f, hurt, Damage_Type::Normal);
    }

    Game_Manager* game = nullptr;
    Battale_Manager* director = nullptr;
    Spawn_Manager* spawner = nullptr;
    std::vector<std::string> log;
    int log_id = 0;
};
