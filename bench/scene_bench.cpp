#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

struct Drifter : platform::Behaviour {
    void update() override { object().local_position.x += time().delta_time; }
};

// One headless frame of a scene with 1,000 objects with behaviours.
void BM_Frame1000Objects(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.scene().create("o").add<Drifter>();
    for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_Frame1000Objects);

}  // namespace
