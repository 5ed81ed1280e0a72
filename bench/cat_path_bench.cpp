// Path requests on the shipped layout: the requests a cat makes when it sets off.
#include <benchmark/benchmark.h>

#include "colony/Node_Manager.h"
#include "platform/engine.h"

namespace {

struct Ship {
    platform::Engine engine;
    Node_Manager* nodes;
    Ship() {
        nodes = &engine.scene().create("Node_Manager").add<Node_Manager>();
        nodes->Inite_Node_manager();
    }
};

void BM_PathAcrossDecks(benchmark::State& state) {
    Ship ship;
    const auto& rooms = ship.nodes->layout->Rooms;
    std::vector<platform::Vec3> path;
    size_t i = 0;
    for (auto _ : state) {
        // Pair each deck-1 bay with each deck-2 bay, both directions.
        const auto& a = rooms[i % rooms.size()];
        const auto& b = rooms[(i * 7 + 3) % rooms.size()];
        ++i;
        benchmark::DoNotOptimize(ship.nodes->Get_Load_path(a.inter_Point, b.Work_Point, a.Level, b.Level, path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathAcrossDecks);

void BM_PathDeckOneToDeckTwo(benchmark::State& state) {
    Ship ship;
    const auto from = ship.nodes->layout->Ship_door;
    const auto to = ship.nodes->layout->room(Room_name::孵化室)->Work_Point;
    std::vector<platform::Vec3> path;
    for (auto _ : state) benchmark::DoNotOptimize(ship.nodes->Get_Load_path(from, to, 1, 2, path));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathDeckOneToDeckTwo);

}  // namespace
