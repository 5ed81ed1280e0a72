#include <benchmark/benchmark.h>

#include <memory>

#include "colony_setup.h"
#include "game/Autoplay.h"
#include "game/Chaos_Player.h"
#include "game/Scenes.h"
#include "platform/headless/headless_runner.h"
#include "platform/random.h"

namespace {

constexpr long long played_frames = 60 * 60 * 20;  // twenty minutes at 60 frames a second

// The same number of frames from a new save with the seed fixed, played by the
// stand-in player (0) or the random one (1), as `--headless` runs them. The random
// player stops the colony often (panels, battles, the title), so per colony minute it
// runs more frames; per frame it should cost no more than the stand-in.
void BM_Player_Frames(benchmark::State& state) {
    const bool chaos = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::Prepare_Run("starcats-chaos-bench");
        platform::random().seed(1);
        auto engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine, {.dev = chaos, .tutorial = true});
        state.ResumeTiming();
        engine->load_scene_now("Game");
        platform::headless::run_frames(*engine, 1);
        if (chaos) {
            Chaos_Player player(*engine);
            player.Play(1e12, played_frames - 1);
        } else {
            engine->scene().create("Autoplay").add<Autoplay>();
            platform::headless::run_frames(*engine, played_frames - 1);
        }
    }
    state.SetLabel(chaos ? "chaos; goal: no slower than autoplay" : "autoplay");
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(played_frames) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Player_Frames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
