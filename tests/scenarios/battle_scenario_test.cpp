// A battle against the first ship of the real tables, from the colony and back:
// the colony stands still throughout and comes back changed only by the battle
// (its experience and its dead), and a seed replays the battle exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/Battale_Manager.h"
#include "battle/Battle_Transition.h"
#include "battle/Cat_Character_Control.h"
#include "battle/Skill_Buffs.h"
#include "colony/Cat_Control.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "game/Outcome_Presser.h"
#include "game/Run_Recorder.h"
#include "game/Room_Labels.h"
#include "game/Run_Report.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/widget.h"
#include "support/Game_Scene_Fixture.h"

namespace {

// The stats a battle could touch: every stat record, the level and experience.
std::vector<game_value> stats_of(const Cat_Data& d) {
    return {d.zhihui_value_Base,      d.lingqiao_value_Base,   d.Attack_value_Base,    d.Body_value_Base,
            d.Skill_Value_Base,       d.life_length_Base,      d.speed_Base,           d.All_Work_effective_Base,
            d.Creat_effective_Base,   d.Reserch_effective_Base, d.Teach_effective_Base, d.Consume_power_value_Base,
            d.Power_Recover_value_Base, d.Power_Value,         d.Take_Weight_Base,     d.Breed_Weight,
            {static_cast<float>(d.Cur_lv), 1, 0, d.Cur_Exp}};
}

class Battle_Scenario : public Game_Scene_Fixture {
protected:
    // Every living colony cat as it was before the battle, but for the experience
    // the battle gave the troop.
    void Expect_Changed_Only_By_Experience(const std::vector<Cat_Data>& before, const Battle_Record& record) {
        int experience = 0;
        for (const auto& entry : record.experience) experience = entry.second;
        for (const Cat_Control* cat : game->All_Cat) {
            const auto was = std::find_if(before.begin(), before.end(),
                                          [&](const Cat_Data& d) { return d.Cat_code == cat->Data.Cat_code; });
            ASSERT_NE(was, before.end());
            Cat_Data expected = *was;
            if (cat->On_Battle_Cat) expected.Update_Cur_exp(static_cast<float>(experience));
            EXPECT_EQ(stats_of(cat->Data), stats_of(expected)) << cat->Data.Get_Cat_Name();
        }
    }
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        game = Game_Manager::Instance();
        director = Battale_Manager::Instance();
        engine->scene().create("Outcome_Presser").add<Outcome_Presser>();
        for (size_t i = 0; i + 1 < game->All_Cat.size(); ++i) game->All_Cat[i]->On_Battle_Cat = true;
    }
    Game_Manager* game = nullptr;
    Battale_Manager* director = nullptr;
};

TEST_F(Battle_Scenario, AShipBattleChangesTheColonyOnlyByItsOutcome) {
    run_game_seconds(5);
    std::vector<Cat_Data> before;
    for (const Cat_Control* cat : game->All_Cat) before.push_back(cat->Data);
    const double clock = game->Cur_Game_time;
    const size_t troop = game->All_Cat.size() - 1;

    ASSERT_TRUE(game->Enter_Battle_State(1));
    EXPECT_TRUE(game->game_stop);
    EXPECT_EQ(director->phase, Battle_Phase::entry);
    // The ship leaves (1.8 s), the field opens (1.1 s); then the troop and the enemies appear.
    run_game_seconds(2.85);
    EXPECT_EQ(director->phase, Battle_Phase::entry);
    EXPECT_TRUE(director->Cat_list.empty());
    EXPECT_FALSE(director->Battale_Canvas->active_self());
    run_game_seconds(0.1);
    ASSERT_EQ(director->phase, Battle_Phase::spawning);
    // The battle's layer covers the screen, so the colony's taps skip every press.
    const auto* canvas = engine->scene().find<platform::Canvas>();
    for (platform::Vec2 point : {platform::Vec2{100, 900}, platform::Vec2{960, 600}, platform::Vec2{1800, 200}}) {
        const platform::Widget* hit = canvas->hit_at(point);
        ASSERT_NE(hit, nullptr);
        const platform::Game_Object* o = &hit->object();
        while (o && o != director->Battale_Canvas) o = o->parent();
        EXPECT_EQ(o, director->Battale_Canvas) << hit->object().name;
    }
    for (const platform::Game_Object* part : game->ship_Canvas) EXPECT_FALSE(part->active_self());
    EXPECT_EQ(director->Cat_list.size(), troop);
    EXPECT_EQ(director->Enem_list.size(), game_tables().ships.Find_Ship(1)->enemy_Types.size());
    EXPECT_FALSE(director->Battel_start);
    run_game_seconds(0.4);
    EXPECT_FALSE(director->Battel_start);
    run_game_seconds(0.1);
    ASSERT_TRUE(director->Battel_start);
    const float countdown = director->Cur_battale_time;
    EXPECT_LT(countdown, director->Max_battale_time);

    bool stopped_throughout = true;
    bool carried = false;
    int frames = 0;
    int return_frames = 0;
    while (director->phase != Battle_Phase::colony && frames++ < 60 * 200) {
        stopped_throughout = stopped_throughout && game->game_stop;
        carried = carried || director->phase == Battle_Phase::carrying;
        return_frames += director->phase == Battle_Phase::returning;
        engine->step(platform::headless::frame_time);
    }
    ASSERT_EQ(director->phase, Battle_Phase::colony);
    EXPECT_TRUE(stopped_throughout);
    // The field closes (1.1 s), the ship comes back (1.7 s).
    EXPECT_NEAR(return_frames / 60.0, 2.8, 2.5 / 60);
    EXPECT_EQ(engine->time_scale(), game->Cur_Game_Speed);
    EXPECT_FALSE(game->game_stop);
    ASSERT_EQ(director->History.size(), 1u);
    const Battle_Record& record = director->History[0];
    EXPECT_NE(record.outcome, "left");
    EXPECT_GT(record.enemies_killed + record.cats_lost, 0);
    EXPECT_EQ(record.troop.size(), troop);
    EXPECT_EQ(game->Cur_Game_time, clock);
    ASSERT_EQ(game->All_Cat.size(), before.size() - record.cats_lost);
    EXPECT_EQ(record.experience.size(), record.outcome == "victory" ? troop - record.cats_lost : 0);
    EXPECT_EQ(carried, record.outcome == "victory") << "porters carry after a victory only";
    Expect_Changed_Only_By_Experience(before, record);
    for (const Cat_Control* cat : game->All_Cat) {
        if (cat->On_Battle_Cat) {
            EXPECT_EQ(cat->Cur_level_number, 1);
        }
    }
    EXPECT_TRUE(director->Cat_list.empty());
    EXPECT_FALSE(director->Battale_Canvas->active_self());
    for (const platform::Game_Object* part : game->ship_Canvas) EXPECT_TRUE(part->active_self());
}

// The inspiring cat's attack bonus and two freezes' slows act on the fighters, which
// fight with copies of their cats' records: the colony cats come home as they left.
// While the veil is whole the world is not drawn and the screen takes the veil's
// colour; the world, its own background and its labels come back as the veil opens.
TEST_F(Battle_Scenario, TheWholeVeilHidesTheWorldOnlyWhileClosed) {
    auto* camera = engine->scene().find<platform::Camera>();
    const auto* labels = engine->scene().find<Room_Labels>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(labels, nullptr);
    const platform::Color background = camera->background;
    const auto world_shown = [&] {
        const auto* label = labels->Label_Of(Room_name::休息室);
        const bool label_shown = label && label->object().active_in_hierarchy();
        EXPECT_EQ(label_shown, camera->is_active());
        return camera->is_active() && camera->background == background;
    };
    run_game_seconds(1);
    ASSERT_TRUE(world_shown());
    ASSERT_TRUE(game->Enter_Battle_State(1));
    run_game_seconds(1);  // the ship flies off behind the closed veil
    EXPECT_FALSE(world_shown());
    run_game_seconds(1.85);  // the field has opened
    EXPECT_TRUE(world_shown());
    director->Exit_Battale(false);
    run_game_seconds(battle_clip::field_close_length + 0.5);  // the ship comes back behind it
    EXPECT_FALSE(world_shown());
    for (int frame = 0; frame < 60 * 10 && director->phase != Battle_Phase::colony; ++frame)
        engine->step(platform::headless::frame_time);
    run_game_seconds(0.5);
    EXPECT_TRUE(world_shown());
}

TEST_F(Battle_Scenario, InspireAndSlowsLeaveNothingOnTheColonyCats) {
    const Gene_Data* inspire = game_tables().genes.Find(Gene_Name::鼓舞);
    ASSERT_NE(inspire, nullptr);
    game->All_Cat[0]->gene_Datas.push_back(*inspire);
    std::vector<Cat_Data> before;
    for (const Cat_Control* cat : game->All_Cat) before.push_back(cat->Data);

    ASSERT_TRUE(game->Enter_Battle_State(1));
    run_game_seconds(battle_clip::ship_attack_length + battle_clip::field_open_length + Battale_Manager::spawn_delay +
                     0.05);
    ASSERT_TRUE(director->Battel_start);
    for (Character_Control* fighter : director->Cat_list) {
        fighter->Cur_Health = fighter->Max_Health = 1e6f;  // all still standing when it is decided
        for (int i = 0; i < 2; ++i) {
            auto slow = std::make_unique<Buff_Ice>();
            slow->Inite_Buff(1000, 0.5f, fighter);
            ASSERT_TRUE(fighter->Get_new_Buff(std::move(slow)));
        }
    }
    auto& inspirer = *static_cast<Cat_Character_Control*>(director->Cat_list.front());
    ASSERT_EQ(inspirer.Cat_code, before[0].Cat_code);
    const float attack = inspirer.Data.Get_Add_Attack();
    const auto acted = [&] { return director->History.back().skills["鼓舞"] > 0; };
    for (int frame = 0; frame < 60 * 30 && !acted(); ++frame) engine->step(platform::headless::frame_time);
    ASSERT_TRUE(acted());
    EXPECT_FLOAT_EQ(inspirer.Data.Get_Add_Attack(), attack + inspire->Value_1);
    EXPECT_FLOAT_EQ(inspirer.Data.speed_Base.Base_mult,
                    std::max(before[0].speed_Base.Base_mult - 1, game_value::min_mult));

    for (Character_Control* enemy : director->Enem_list) {
        enemy->Unattack = false;
        float hurt = 0;
        enemy->On_Hurt(1e9f, hurt, Damage_Type::Normal);
    }
    for (int frame = 0; frame < 60 * 30 && director->phase != Battle_Phase::colony; ++frame)
        engine->step(platform::headless::frame_time);
    ASSERT_EQ(director->phase, Battle_Phase::colony);
    const Battle_Record& record = director->History.back();
    EXPECT_EQ(record.outcome, "victory");
    EXPECT_EQ(record.cats_lost, 0);
    Expect_Changed_Only_By_Experience(before, record);
}

class Battle_Replay : public Game_Scene_Fixture {
protected:
    std::string Play() {
        boot();
        auto* game = Game_Manager::Instance();
        auto& recorder = engine->scene().create("Run_Recorder").add<Run_Recorder>();
        for (size_t i = 0; i + 1 < game->All_Cat.size(); ++i) game->All_Cat[i]->On_Battle_Cat = true;
        EXPECT_TRUE(game->Enter_Battle_State(1));
        run_game_seconds(60);
        return make_run_report(recorder);
    }
};

TEST_F(Battle_Replay, TheSameSeedFightsTheSameBattle) {
    const std::string first = Play();
    TearDown();
    SetUp();
    EXPECT_EQ(Play(), first);
    EXPECT_NE(first.find("\"outcome\""), std::string::npos);
}

}  // namespace
