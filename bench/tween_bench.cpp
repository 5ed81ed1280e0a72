#include <benchmark/benchmark.h>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/sequence_runner.h"
#include "platform/tween.h"

namespace {

// Durations far beyond the run, so every frame measures the same load.
constexpr float forever = 1e9f;

// One headless frame with 1,000 objects each moved and shaken by a tween.
void BM_Frame1000Tweens(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto& object = engine.scene().create("o");
        engine.scene().tweens().move(object, {5, 5, 0}, forever);
        engine.scene().tweens().shake_position(object, forever, 0.3f, 1000000);
    }
    for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_Frame1000Tweens);

// One headless frame with 1,000 waiting sequences and 1,000 looping animators.
void BM_Frame1000SequencesAndAnimators(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto& object = engine.scene().create("o");
        object.add<platform::Animator>(std::vector<platform::Animation_State>{{"walk", 0.5f, true, {{0.1f, "step"}}}});
        engine.scene().sequences().start(object, []() -> platform::Sequence {
            for (;;) co_await platform::wait_seconds(0.25f);
        });
    }
    for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_Frame1000SequencesAndAnimators);

}  // namespace
