// The battle field headless: a crowded fight per frame, building a field with its
// looks painted, and a whole test battle played out.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "battle/Drop_Item.h"
#include "battle/Slow_Item.h"
#include "battle/Spawn_Manager.h"
#include "battle/Star_Item.h"
#include "battle_setup.h"
#include "colony_setup.h"
#include "game/Scenes.h"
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
    for (int i = 0; i < 120; ++i) {
        volley.Top_Up();
        engine->step(platform::headless::frame_time);
    }
    for (auto _ : state) {
        state.PauseTiming();
        volley.Top_Up();
        state.ResumeTiming();
        engine->step(platform::headless::frame_time);
    }
}
BENCHMARK(BM_Projectiles)->Arg(500)->Unit(benchmark::kMillisecond);

// 100 fighters with the ranged genes, shooting as they will, and 200 more shots in flight.
void BM_Battle_Ranged(benchmark::State& state) {
    auto engine = Fresh_Colony();
    if (!bench::Start_Ranged_Battle(50, 50, true)) return state.SkipWithError("no battle");
    bench::Run_Until_Fighting();
    Volley volley(200);
    for (int i = 0; i < 120; ++i) {
        volley.Top_Up();
        engine->step(platform::headless::frame_time);
    }
    for (auto _ : state) {
        state.PauseTiming();
        volley.Top_Up();
        state.ResumeTiming();
        engine->step(platform::headless::frame_time);
    }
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

}  // namespace
