// The battle field headless: a crowded fight per frame, building a field with its
// looks painted, a whole test battle played out and the carrying after a victory;
// and drawn: the trip to the field, the field with its interface, the transition.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "battle/Drop_Item.h"
#include "battle/Enemy_Character_Control.h"
#include "battle/Slow_Item.h"
#include "battle/Spawn_Manager.h"
#include "battle/Star_Item.h"
#include "battle_setup.h"
#include "colony/Cat_Control.h"
#include "colony_setup.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "game/Scenes.h"
#include "offscreen_game.h"
#include "platform/engine.h"
#include "platform/headless/headless_runner.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"

namespace {

std::unique_ptr<platform::Engine> Fresh_Colony() {
    bench::Prepare_Run("starcats-battle-bench");
    auto engine = std::make_unique<platform::Engine>();
    register_game_scenes(*engine);
    engine->load_scene_now("Game");
    engine->step(platform::headless::frame_time);
    return engine;
}

// Half cats, half enemies, melee, health bars and scans; nobody falls.
void BM_BattleLogic(benchmark::State& state) {
    auto engine = Fresh_Colony();
    const int fighters = static_cast<int>(state.range(0));
    if (!bench::Start_Test_Battle(fighters / 2, fighters - fighters / 2, true))
        return state.SkipWithError("no battle");
    bench::Run_Until_Fighting();
    for (int i = 0; i < 120; ++i) engine->step(platform::headless::frame_time);
    for (auto _ : state) engine->step(platform::headless::frame_time);
}
BENCHMARK(BM_BattleLogic)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// 100 fighters, each with a cooldown skill and a passive, and 200 effects alive.
void BM_Battle_Skills(benchmark::State& state) {
    auto engine = Fresh_Colony();
    if (!bench::Start_Skill_Battle(50, 50, true)) return state.SkipWithError("no battle");
    bench::Run_Until_Fighting();
    auto* spawner = Spawn_Manager::Instance();
    auto* field = Battale_Manager::Instance()->Filed_root;
    for (int i = 0; i < 200; ++i)
        spawner->spawn_Skill_Vxf(VXF_Type::Bonde_attack, field->position(), {}, field, 0, nullptr);
    for (int i = 0; i < 120; ++i) engine->step(platform::headless::frame_time);
    for (auto _ : state) engine->step(platform::headless::frame_time);
}
BENCHMARK(BM_Battle_Skills)->Unit(benchmark::kMillisecond);

// Keeps a mix of lobs, stars and waves in flight from the cats' side at the enemies,
// topping it up as shots land.
class Volley {
public:
    explicit Volley(int count) : count_(count) {}

    void Top_Up() {
        std::erase_if(flying_, [](const platform::Handle<platform::Game_Object>& shot) { return !shot; });
        auto* director = Battale_Manager::Instance();
        auto* spawner = Spawn_Manager::Instance();
        if (director->Enem_list.empty() || director->Cat_list.empty()) return;
        while (static_cast<int>(flying_.size()) < count_) {
            Character_Control* target = director->Enem_list[next_ % director->Enem_list.size()];
            const platform::Vec3 from = director->Cat_list[next_ % director->Cat_list.size()]->object().position();
            const platform::Vec3 at = target->object().position();
            platform::Game_Object* shot = nullptr;
            switch (next_++ % 5) {
                case 0:
                case 1: {
                    Slow_Item& wave = spawner->Spawn_Slow_Item(director->Filed_root, from);
                    wave.Inite_item(target, at, 1);
                    shot = &wave.object();
                    break;
                }
                case 2:
                case 3: {
                    Star_Item& star = spawner->Spawn_Star_Item(director->Filed_root);
                    star.Inite_item(target, at, 1);
                    shot = &star.object();
                    break;
                }
                default: {
                    Drop_Item& lob = spawner->Spawn_Drop_Item(director->Filed_root, from, next_ % 2 == 0);
                    lob.Inite_item(target, at, 1);
                    shot = &lob.object();
                    break;
                }
            }
            flying_.push_back(shot->handle());
        }
    }

private:
    int count_;
    size_t next_ = 0;
    std::vector<platform::Handle<platform::Game_Object>> flying_;
};

// 500 projectiles and waves on a field of two fighters that stand still.
// Warms the volley up for two seconds, then times frames with it kept topped up.
void Time_Volley(benchmark::State& state, platform::Engine& engine, Volley& volley) {
    for (int i = 0; i < 120; ++i) {
        volley.Top_Up();
        engine.step(platform::headless::frame_time);
    }
    for (auto _ : state) {
        state.PauseTiming();
        volley.Top_Up();
        state.ResumeTiming();
        engine.step(platform::headless::frame_time);
    }
}

void BM_Projectiles(benchmark::State& state) {
    auto engine = Fresh_Colony();
    if (!bench::Start_Test_Battle(1, 1, true)) return state.SkipWithError("no battle");
    bench::Run_Until_Fighting();
    for (auto* list : {&Battale_Manager::Instance()->Cat_list, &Battale_Manager::Instance()->Enem_list})
        for (Character_Control* fighter : *list) {
            fighter->speed_mult = 0;
            fighter->Attack_CD = 1e9f;
        }
    Volley volley(static_cast<int>(state.range(0)));
    Time_Volley(state, *engine, volley);
}
BENCHMARK(BM_Projectiles)->Arg(500)->Unit(benchmark::kMillisecond);

// 100 fighters with the ranged genes, shooting as they will, and 200 more shots in flight.
void BM_Battle_Ranged(benchmark::State& state) {
    auto engine = Fresh_Colony();
    if (!bench::Start_Ranged_Battle(50, 50, true)) return state.SkipWithError("no battle");
    bench::Run_Until_Fighting();
    Volley volley(200);
    Time_Volley(state, *engine, volley);
}
BENCHMARK(BM_Battle_Ranged)->Unit(benchmark::kMillisecond);

void Paint_Field(platform::Scene& scene, platform::Game_Object& root) {
    auto& sprites = scene.engine().sprites();
    for (auto* renderer : scene.find_all<platform::Sprite_Renderer>()) {
        for (const platform::Game_Object* o = &renderer->object(); o; o = o->parent())
            if (o == &root) {
                sprites.pixels(renderer->sprite);
                break;
            }
    }
}

// Ten cats and ten enemies of ten kinds put on the field, every picture they show painted.
void BM_Battle_Field_Build(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = Fresh_Colony();
        state.ResumeTiming();
        if (!bench::Start_Test_Battle(10, 10, false)) return state.SkipWithError("no battle");
        engine->step(platform::headless::frame_time);
        Paint_Field(engine->scene(), *Battale_Manager::Instance()->Filed_root);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Battle_Field_Build)->Unit(benchmark::kMillisecond)->Iterations(5);

// Ten against ten, started by `start`, fought to the end and back to the colony.
void Play_Test_Battle_To_End(benchmark::State& state, bool (*start)(int, int, bool)) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = Fresh_Colony();
        state.ResumeTiming();
        if (!start(10, 10, false)) return state.SkipWithError("no battle");
        auto* director = Battale_Manager::Instance();
        // A time-out freezes game time, so the bound counts frames: 300 s and the return.
        for (long long i = 0; i < 60 * 310 && director->phase != Battle_Phase::colony; ++i)
            engine->step(platform::headless::frame_time);
        state.counters["battle_s"] = director->History.back().seconds;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

void BM_Battle_Test_Headless(benchmark::State& state) { Play_Test_Battle_To_End(state, bench::Start_Test_Battle); }
BENCHMARK(BM_Battle_Test_Headless)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the field's genes.
void BM_Battle_Test_Skills(benchmark::State& state) { Play_Test_Battle_To_End(state, bench::Start_Skill_Battle); }
BENCHMARK(BM_Battle_Test_Skills)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten porters fetching twenty items (ten wait in the queue), walking slowly so that
// every measured frame is a carrying frame.
void BM_Battle_Carrying(benchmark::State& state) {
    auto engine = Fresh_Colony();
    // Nobody stays home, so only the ten troop cats carry.
    for (Cat_Control* cat : Game_Manager::Instance()->All_Cat) cat->On_Battle_Cat = true;
    if (!bench::Start_Test_Battle(10, 1, false)) return state.SkipWithError("no battle");
    bench::Run_Until_Fighting();
    auto* director = Battale_Manager::Instance();
    auto* spawner = Spawn_Manager::Instance();
    for (Character_Control* cat : director->Cat_list) cat->Unattack = true;
    auto* enemy = static_cast<Enemy_Character_Control*>(director->Enem_list.front());
    float hurt = 0;
    enemy->On_Hurt(1e9f, hurt, Damage_Type::Normal);
    enemy->complite_dead();
    spawner->Destroy_Loose_Items();
    const Material_Data item = game_tables().material.Get_Material_data(Material_type::像菜的东西);
    const platform::Vec3 field = director->Filed_root->position();
    for (int i = 0; i < 20; ++i)
        spawner->Spawn_Material(item, field + platform::Vec3{-8 + 0.8f * static_cast<float>(i), -5 + 0.2f * static_cast<float>(i % 5), 0});
    for (int i = 0; i < 120 && director->phase != Battle_Phase::carrying; ++i) engine->step(platform::headless::frame_time);
    if (director->phase != Battle_Phase::carrying) return state.SkipWithError("no carrying");
    for (Character_Control* porter : director->Cat_list) porter->speed_mult = 0.001f;
    for (auto _ : state) engine->step(platform::headless::frame_time);
    state.counters["porters"] = static_cast<double>(director->Cat_list.size());
    state.counters["still_carrying"] = director->phase == Battle_Phase::carrying;
    state.counters["goal_ms"] = 0.3;
}
BENCHMARK(BM_Battle_Carrying)->Unit(benchmark::kMillisecond);

double Elapsed_Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// A drawn colony of the default save, its troop marked.
bool Open_Drawn_Colony(bench::Offscreen_Game& game) {
    if (!game.open()) return false;
    game.engine->load_scene_now("Game");
    game.app->run_frames(2);
    auto& cats = Game_Manager::Instance()->All_Cat;
    for (size_t i = 0; i + 1 < cats.size(); ++i) cats[i]->On_Battle_Cat = true;
    return true;
}

// The slowest frame of each trip from the ship to the fight, drawn; the median of
// those over the runs. The looks are painted while the trip plays.
void BM_Battle_Entry(benchmark::State& state) {
    std::vector<double> slowest;
    for (auto _ : state) {
        state.PauseTiming();
        bench::Offscreen_Game game;
        if (!Open_Drawn_Colony(game)) return state.SkipWithError("no offscreen window");
        auto* director = Battale_Manager::Instance();
        state.ResumeTiming();
        if (!Game_Manager::Instance()->Enter_Battle_State(1)) return state.SkipWithError("no battle");
        double worst = 0;
        for (int i = 0; i < 60 * 5 && !director->Battel_start; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.app->run_frames(1);
            worst = std::max(worst, Elapsed_Ms(start));
        }
        slowest.push_back(worst);
        state.PauseTiming();
        game.close();
        state.ResumeTiming();
    }
    std::sort(slowest.begin(), slowest.end());
    state.counters["slowest_frame_ms"] = slowest[slowest.size() / 2];
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_Battle_Entry)->Unit(benchmark::kMillisecond)->Iterations(5);

// A small fight drawn with the food bar and the victory panel over it, or the
// entry transition drawn again and again. The goal: at most 2 ms above
// BM_Colony_Drawn_Frame of the same run.
void BM_Battle_Drawn_Frame(benchmark::State& state, bool transition) {
    bench::Offscreen_Game game;
    if (!Open_Drawn_Colony(game)) return state.SkipWithError("no offscreen window");
    auto* game_manager = Game_Manager::Instance();
    auto* director = Battale_Manager::Instance();
    if (!transition) {
        if (!bench::Start_Test_Battle(3, 3, true)) return state.SkipWithError("no battle");
        bench::Run_Until_Fighting();
        director->winer_panel.root->set_active(true);
        game.app->run_frames(60);
        for (auto _ : state) game.app->run_frames(1);
    } else {
        for (auto _ : state) {
            if (director->phase != Battle_Phase::entry) {
                state.PauseTiming();
                director->Exit_Battale(false);
                game_manager->Finish_Return_Now();
                game_manager->Enter_Battle_State(1);
                state.ResumeTiming();
            }
            game.app->run_frames(1);
        }
    }
    game.close();
}
BENCHMARK_CAPTURE(BM_Battle_Drawn_Frame, interface, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Battle_Drawn_Frame, transition, true)->Unit(benchmark::kMillisecond);

}  // namespace
