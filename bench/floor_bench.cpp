// What the output of a frame costs at the least on this machine, beside the frames
// measured elsewhere: copying a 1280 x 720 frame, and SDL's software renderer
// drawing one full-window texture, opaque and blended. SDL is used directly here,
// as the measure is of SDL itself and of no code of ours.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int width = 1280, height = 720;

void BM_Floor_Frame_Copy(benchmark::State& state) {
    std::vector<uint32_t> from(width * height, 0xff336699u), to(width * height);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_Frame_Copy)->Unit(benchmark::kMillisecond);

// One texture the size of the window, drawn over the whole window and flushed.
void BM_Floor_Full_Texture(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)
                 : nullptr;
    if (texture) {
        std::vector<uint32_t> pixels(width * height, 0x80336699u);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(texture, state.range(0) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        for (auto _ : state) {
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderFlush(renderer);
        }
    } else {
        state.SkipWithError(SDL_GetError());
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.SetLabel(state.range(0) ? "blended" : "opaque");
}
BENCHMARK(BM_Floor_Full_Texture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
