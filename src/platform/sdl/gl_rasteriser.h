#pragma once
// Whether this machine's GL is drawn by the processor (Mesa's llvmpipe where there is
// no graphics card). SDL's software renderer is processor drawing too, at a fraction
// of the memory and the time: a GL stack that compiles its shaders with LLVM kept
// about 100 MB resident. Asking GL loads that stack for good (unloading it frees
// nothing), so a short-lived copy of the process asks while this one starts SDL.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform::sdl {

bool is_software_rasteriser(std::string_view gl_renderer);

class Gl_Probe {
public:
    // Forks at once; nothing is asked where SDL_RENDER_DRIVER names a renderer.
    Gl_Probe();
    ~Gl_Probe();
    Gl_Probe(const Gl_Probe&) = delete;
    Gl_Probe& operator=(const Gl_Probe&) = delete;
    // GL_RENDERER of an accelerated renderer on a hidden window; empty when there is
    // none, or the answer took longer than a few seconds.
    std::string renderer_name();

private:
    pid_t child_ = -1;
    int from_child_ = -1;
};

}  // namespace platform::sdl
