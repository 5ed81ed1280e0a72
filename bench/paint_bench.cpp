#include <benchmark/benchmark.h>

#include "art/backdrop_art.h"
#include "art/enemy_art.h"
#include "art/ship_art.h"

namespace {

// The biggest picture the colony paints: the whole hull with its bays.
void BM_Paint_Ship(benchmark::State& state) {
    const art::Ship_Art_Layout layout = art::default_ship_layout();
    for (auto _ : state) benchmark::DoNotOptimize(art::paint_ship(layout));
}
BENCHMARK(BM_Paint_Ship)->Unit(benchmark::kMillisecond);

// A noise-cloud layer of the sky, the costliest per pixel.
void BM_Paint_Cloud_Layer(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::paint_backdrop_layer(art::Backdrop_Layer::Sky_1));
}
BENCHMARK(BM_Paint_Cloud_Layer)->Unit(benchmark::kMillisecond);

// Every enemy figure, body and outline: what a field of every kind paints.
void BM_Paint_Enemy_Figures(benchmark::State& state) {
    for (auto _ : state)
        for (int n = 0; n < art::enemy_figure_count; ++n) {
            benchmark::DoNotOptimize(art::paint_enemy_body(n));
            benchmark::DoNotOptimize(art::paint_enemy_outline(n));
        }
}
BENCHMARK(BM_Paint_Enemy_Figures)->Unit(benchmark::kMillisecond);

}  // namespace
