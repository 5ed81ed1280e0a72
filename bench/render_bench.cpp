/*
 * Measures drawing at two depths: a full frame through the offscreen window, and the sorting of
 * renderers alone. The first registers build_view as a scene, opens the app and only then loads
 * it, so the view is built with a window in place. The second fills an engine's scene directly and
 * asks the render world for its order, with no app at all.
 */
#include <benchmark/benchmark.h>

#include "art/backdrop_art.h"
#include "art/item_art.h"
#include "art/ship_art.h"
#include "core/Draw_Layers.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdl/sdl_app.h"

namespace {

using namespace platform;

// The colony's view: the turning backdrop, the ship, and 200 items and parts.
void build_view(Scene& s) {
    s.create("Main Camera").add<Camera>().orthographic_size = 5.75f;
    auto& sprites = s.engine().sprites();
    int order = 0;
    for (auto layer : {art::Backdrop_Layer::Sky_1, art::Backdrop_Layer::Sky_2, art::Backdrop_Layer::Sky_3,
                       art::Backdrop_Layer::start_1, art::Backdrop_Layer::start_2}) {
        auto& o = s.create("sky");
        // Read before order is raised below, so the five layers turn by 7, 14, 21, 28 and 35 and
        // none is drawn upright.
        o.local_rotation = 7.0f * static_cast<float>(order + 1);
        auto& r = o.add<Sprite_Renderer>(art::backdrop_sprite(sprites, layer));
        r.sorting_layer = draw_layer::Background;
        r.order_in_layer = order++;
    }
    const auto layout = art::default_ship_layout();
    s.create("ship").add<Sprite_Renderer>(art::ship_sprite(sprites, layout)).sorting_layer = draw_layer::Ship;
    for (int i = 0; i < 200; ++i) {
        auto& o = s.create("item");
        const auto& bay = layout.bays[static_cast<size_t>(i) % layout.bays.size()];
        // Integer division moves the slot on every nine items and wraps after eight slots: item 20
        // is in slot 2, so it lies 0.9 right of its bay's left edge.
        o.local_position = {bay.left + 0.3f + static_cast<float>(i / 9 % 8) * 0.3f, layout.deck_floor(bay.deck) + 0.25f, 0};
        // Cycles through the values 1 to 16, leaving out 0.
        auto& r = o.add<Sprite_Renderer>(art::item_icon(sprites, static_cast<Material_type>(1 + i % 16)));
        r.sorting_layer = draw_layer::Item;
        r.order_in_layer = i % 3;
    }
}

// One frame drawn by the software renderer at 1280 x 720, pictures already painted.
void BM_SoftwareFrameShipBackdrop200Sprites(benchmark::State& state) {
    set_log_to_stderr(false);
    Engine engine;
    engine.register_scene("View", build_view);
    sdl::Sdl_App app(engine);
    sdl::Window_Options options;
    options.offscreen = true;
    if (!app.open(options)) {
        state.SkipWithError("no offscreen window");
        return;
    }
    engine.load_scene_now("View");
    // Two frames outside the timing, so the first use of each picture is not counted.
    app.run_frames(2);
    for (auto _ : state) app.run_frames(1);
    set_log_to_stderr(true);
}
BENCHMARK(BM_SoftwareFrameShipBackdrop200Sprites)->Unit(benchmark::kMillisecond);

// The draw order of 1,000 renderers across layers, without a backend.
void BM_DrawOrder1000(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto& r = engine.scene().create("r").add<Sprite_Renderer>();
        r.sorting_layer = static_cast<Sorting_Layer>(i % 9);
        // Multiplying by 7 scatters the orders: 0, 7, 1, 8 and so on. As 9 and 13 share no factor,
        // all 117 pairs of layer and order occur, each held by 8 or 9 renderers, so the sort also
        // meets ties.
        r.order_in_layer = (i * 7) % 13;
    }
    // Kept outside the loop, so its storage can be reused between passes.
    std::vector<Renderer*> order;
    for (auto _ : state) {
        engine.render().draw_order(order);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_DrawOrder1000);

}  // namespace
