/*
 * Times whole engine frames of a moving crowd, with and without an overlap query per fighter. The
 * field holds a row of obstacles, a row of trigger zones and the fighters, whose Scanner sets its
 * body's velocity each frame and then, if told to, queries the scene's physics around itself.
 * Comparing the two settings at one crowd size shows what the queries cost.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine.h"
#include "platform/physics_body.h"
#include "platform/physics_collider.h"
#include "platform/physics_layers.h"

namespace {

using namespace platform;

// A combatant that walks and scans for opponents every frame, as the battle's
// worst case does (each scan first syncs the world).
struct Scanner : Behaviour {
    std::vector<Game_Object*> found;
    Layer_Mask opponents = layer_mask({"Character"});
    bool scans = true;
    float direction = 1;
    void update() override {
        auto* body = object().get<Rigid_Body>();
        // The direction is assigned rather than flipped, so a fighter still beyond 9 on the next
        // frame keeps heading back instead of jittering at the edge.
        if (object().position().x > 9) direction = -1;
        if (object().position().x < -9) direction = 1;
        body->set_velocity({direction * 2, 0});
        if (scans) scene().physics().overlap_circle(object().position().xy(), 1.5f, opponents, found);
    }
};

void build_field(Scene& scene, int fighters, bool scans) {
    const int character = physics_layers().index_of("Character");
    const int obstacle = physics_layers().index_of("Obstacle");
    for (int i = 0; i < 20; ++i) {
        Game_Object& wall = scene.create("wall");
        wall.local_position = {-10.0f + i, -6, 0};
        wall.layer = obstacle;
        wall.add<Box_Collider>(Vec2{1, 0.5f});
    }
    for (int i = 0; i < 10; ++i) {
        Game_Object& zone = scene.create("zone");
        zone.local_position = {-9.0f + 2 * i, 0, 0};
        zone.add<Box_Collider>(Vec2{1, 8}).set_trigger(true);
    }
    for (int i = 0; i < fighters; ++i) {
        Game_Object& fighter = scene.create("fighter");
        // Fighters spread from -9 rightwards over eight rows. With 40 of them, fighter 10 stands
        // at x = -4.5 and y = -2.
        fighter.local_position = {-9.0f + 18.0f * i / fighters, -4.0f + (i % 8), 0};
        // The same layer the Scanner's mask names, so fighters are what the queries look for.
        fighter.layer = character;
        fighter.add<Circle_Collider>(0.3f);
        fighter.add<Rigid_Body>();
        fighter.add<Scanner>().scans = scans;
    }
}

// Fighters, and whether each scans every frame.
void BM_BattleFrame(benchmark::State& state) {
    Engine engine;
    build_field(engine.scene(), static_cast<int>(state.range(0)), state.range(1) != 0);
    // Warm-up frames, left out of the timing.
    for (int i = 0; i < 10; ++i) engine.step(1.0f / 60);
    for (auto _ : state) engine.step(1.0f / 60);
}
// Six runs: each of the three crowd sizes once without scans and once with them.
BENCHMARK(BM_BattleFrame)->ArgsProduct({{10, 40, 100}, {0, 1}});

}  // namespace
