/*
 * Finds out whether OpenGL here is drawn by the processor without loading GL into this process.
 * The probe forks on construction; the child starts its own SDL, reads the GL renderer string,
 * writes it into a pipe and exits. The parent collects it later through renderer_name(), and
 * is_software_rasteriser() judges the name.
 */
#include "platform/sdl/gl_rasteriser.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform::sdl {
namespace {

constexpr int answer_wait_ms = 3000;
constexpr size_t longest_name = 256;

// In the child: its own SDL, window and renderer, and nothing of the parent's shut down.
[[noreturn]] void answer(int to_parent) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        SDL_RendererInfo info{};
        // The prefix also takes in SDL's "opengles" and "opengles2" renderers; another kind of
        // renderer leaves the name empty.
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0) {
            // The renderer's context is the current one right after it is made.
            using Get_String = const unsigned char* (*)(unsigned);
            constexpr unsigned gl_renderer = 0x1F01;
            const auto get = reinterpret_cast<Get_String>(SDL_GL_GetProcAddress("glGetString"));
            if (const unsigned char* s = get ? get(gl_renderer) : nullptr) name = reinterpret_cast<const char*>(s);
        }
    }
    if (name.size() > longest_name) name.resize(longest_name);
    [[maybe_unused]] const auto written = write(to_parent, name.data(), name.size());
    // _exit skips the exit handlers and static destructors inherited from the parent.
    _exit(0);
}

}  // namespace

bool is_software_rasteriser(std::string_view gl_renderer) {
    // Mesa's three, and Windows' own when a machine has no driver.
    for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "Basic Render Driver"})
        if (gl_renderer.find(name) != std::string_view::npos) return true;
    return false;
}

Gl_Probe::Gl_Probe() {
    if (std::getenv("SDL_RENDER_DRIVER")) return;
    int ends[2];
    if (pipe(ends) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        close(ends[0]);
        answer(ends[1]);
    }
    // With the parent's write end closed, read() returns 0 once the child has exited, which ends
    // the loop in renderer_name().
    close(ends[1]);
    if (child_ < 0) {
        close(ends[0]);
        return;
    }
    from_child_ = ends[0];
}

std::string Gl_Probe::renderer_name() {
    std::string name;
    if (from_child_ < 0) return name;
    char buffer[longest_name];
    pollfd wait{from_child_, POLLIN, 0};
    // The wait applies to each poll, not to the whole answer.
    while (poll(&wait, 1, answer_wait_ms) > 0) {
        const ssize_t n = read(from_child_, buffer, sizeof buffer);
        if (n <= 0) break;
        name.append(buffer, static_cast<size_t>(n));
    }
    return name;
}

Gl_Probe::~Gl_Probe() {
    if (from_child_ >= 0) close(from_child_);
    if (child_ > 0) {
        // A child still stuck in a driver is ended here, and waitpid keeps it from staying a
        // zombie.
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
}

}  // namespace platform::sdl
