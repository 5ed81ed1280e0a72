#include "platform/sdl/sdl_app.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>
#include <cstdlib>
#include <signal.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/camera.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/sprite_registry.h"
#include "platform/sdl/font_atlas.h"
#include "platform/sdl/font_texture.h"
#include "platform/sdl/gl_rasteriser.h"
#include "platform/sdl/png.h"
#include "platform/sdl/scene_drawer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/widget_drawer.h"
#include "platform/window_settings.h"
#include "platform/widgets/canvas.h"

namespace platform::sdl {
namespace {

// The face the atlas starts with, before any text has asked for its size.
constexpr float first_face_pixels = 18;

bool is_fullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

bool toggles_fullscreen(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode key = e.key.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT));
}

// The first behaviour of a type in the engine's scene, looked for again only
// when the scene changed or the behaviour was destroyed.
template <class T>
struct Scene_Lookup {
    Handle<T> handle;
    const Scene* scene = nullptr;
    T* get(Engine& engine) {
        if (!handle || scene != &engine.scene()) {
            T* found = engine.scene().find<T>();
            handle = found ? found->template handle_as<T>() : Handle<T>{};
            scene = &engine.scene();
        }
        return handle.get();
    }
};

}  // namespace

struct Sdl_App::State {
    explicit State(Engine& e) : engine(e) {}
    Engine& engine;
    Window_Options options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ImGuiContext* imgui = nullptr;
    bool imgui_backends = false;
    std::unique_ptr<Scene_Drawer> drawer;
    std::unique_ptr<Widget_Drawer> widgets;
    std::unique_ptr<Font_Atlas> fonts;
    std::unique_ptr<Font_Texture> font_texture;
    bool font_texture_due = true;  // after each atlas build
    const Scene* drawn_scene = nullptr;
    Scene_Lookup<Camera> camera;
    Scene_Lookup<Canvas> canvas;
    Sdl_Audio_Output audio;
    Window_Settings window_settings;  // as last seen while windowed, and the fullscreen state

    bool keeps_settings() const { return !options.settings_file.empty() && !options.offscreen; }
    // The windowed size is read only while the window is windowed and settled:
    // right before it fills the screen, and at the end of the run.
    void remember_windowed_size() {
        if (!is_fullscreen(window)) SDL_GetWindowSize(window, &window_settings.width, &window_settings.height);
    }
    void save_window_settings() {
        if (!keeps_settings()) return;
        window_settings.fullscreen = is_fullscreen(window);
        if (!platform::save_window_settings(options.settings_file, window_settings))
            log_info("could not write " + options.settings_file);
    }
    // Without a window manager nobody resizes the window for the fullscreen request,
    // while SDL takes it as the display's size and lays out for that. So the window
    // first covers the display itself, borderless, and the request follows: either
    // way the window is as large as the layout.
    void toggle_fullscreen() {
        const bool leaving = is_fullscreen(window);
        remember_windowed_size();
        if (leaving) {
            SDL_SetWindowFullscreen(window, 0);
            SDL_SetWindowBordered(window, SDL_TRUE);
            SDL_SetWindowSize(window, window_settings.width, window_settings.height);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        } else {
            SDL_Rect display{};
            if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) == 0) {
                SDL_SetWindowBordered(window, SDL_FALSE);
                SDL_SetWindowPosition(window, display.x, display.y);
                SDL_SetWindowSize(window, display.w, display.h);
            }
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        save_window_settings();
    }

    ~State() {
        engine.sprites().allow_painting_ahead(false);
        engine.open_url_handler = nullptr;
        if (audio.is_open()) engine.audio().set_output(nullptr);
        widgets.reset();
        drawer.reset();
        font_texture.reset();
        if (imgui_backends) {
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui_ImplSDL2_Shutdown();
        }
        if (imgui) ImGui::DestroyContext(imgui);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

namespace {

volatile std::sig_atomic_t terminate_signal = 0;

void on_terminate_signal(int) { terminate_signal = 1; }

// Pictures are painted and uploaded in blocks of megabytes and most are let go at
// once. glibc raises its threshold for mapping a block past each such block freed,
// so later ones stayed in the heap and kept it large: fixed, they are handed back.
void hand_back_big_blocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// SDL turns SIGTERM into a close request, which the game answers with a question
// nobody is there to answer at a logout; these two end the program instead.
void catch_terminate_signals() {
    struct sigaction action{};
    action.sa_handler = on_terminate_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

Sdl_App::Sdl_App(Engine& engine) : engine_(engine) {}
Sdl_App::~Sdl_App() = default;

bool Sdl_App::is_open() const { return state_ && state_->renderer; }

bool Sdl_App::open(const Window_Options& options) {
    state_.reset();
    if (options.offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Asked while SDL starts here; answered before the renderer is chosen.
    std::optional<Gl_Probe> gl_probe;
    if (!options.offscreen) gl_probe.emplace();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        log_error(std::string("SDL could not start: ") + SDL_GetError());
        SDL_Quit();
        return false;
    }
    catch_terminate_signals();
    hand_back_big_blocks();
    auto s = std::make_unique<State>(engine_);
    s->options = options;
    s->window_settings.width = options.width;
    s->window_settings.height = options.height;
    if (s->keeps_settings() && file_exists(options.settings_file))
        s->window_settings = load_window_settings(options.settings_file);
    if (SDL_Rect screen{}; !options.offscreen && SDL_GetDisplayUsableBounds(0, &screen) == 0)
        s->window_settings = fit_to_screen(s->window_settings, screen.w, screen.h);
    bool processor_gl = false;
    if (gl_probe) {
        const std::string gl = gl_probe->renderer_name();
        gl_probe.reset();
        if ((processor_gl = is_software_rasteriser(gl))) {
            log_info("GL is drawn by the processor here (" + gl + "): SDL's software renderer draws instead");
            // Else SDL would show the software frames through GL all the same.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    // Window coordinates are drawing pixels: pointer and widgets share one space.
    Uint32 window_flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    if (!options.offscreen && s->window_settings.fullscreen) window_flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 s->window_settings.width, s->window_settings.height, window_flags);
    if (!s->window) {
        log_error(std::string("no window: ") + SDL_GetError());
        return false;
    }
    // The interface is laid out for 1920x1080 and stays legible down to half of it.
    if (!options.offscreen) SDL_SetWindowMinimumSize(s->window, Window_Settings::min_width, Window_Settings::min_height);
    if (!options.offscreen && !processor_gl)
        s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!s->renderer) s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
    if (!s->renderer) {
        log_error(std::string("no renderer: ") + SDL_GetError());
        return false;
    }
    // Untextured shapes ignore alpha unless the draw blend mode says otherwise.
    SDL_SetRenderDrawBlendMode(s->renderer, SDL_BLENDMODE_BLEND);

    IMGUI_CHECKVERSION();
    s->imgui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    s->fonts = std::make_unique<Font_Atlas>(options.font_path, options.text_folders);
    s->fonts->build_first(first_face_pixels);
    ImGui_ImplSDL2_InitForSDLRenderer(s->window);
    ImGui_ImplSDLRenderer_Init(s->renderer);
    s->font_texture = std::make_unique<Font_Texture>(s->renderer);
    s->imgui_backends = true;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s->renderer, &info);
    s->drawer = std::make_unique<Scene_Drawer>(s->renderer, engine_.render(), (info.flags & SDL_RENDERER_ACCELERATED) != 0);
    s->widgets = std::make_unique<Widget_Drawer>(s->drawer->textures(), *s->fonts);
    // Pictures are wanted from now on: a new scene's are painted on several threads.
    engine_.sprites().allow_painting_ahead(true);
    if (options.sound && !options.offscreen && s->audio.open()) engine_.audio().set_output(&s->audio);
    // The game checks the address first; SDL hands it to the browser without a shell.
    if (!options.offscreen)
        engine_.open_url_handler = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    state_ = std::move(s);
    return true;
}

void Sdl_App::frame(float dt) {
    State& s = *state_;
    Input& input = engine_.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        feed_event(input, e);
        if (e.type == SDL_QUIT) engine_.request_close();
        if (toggles_fullscreen(e)) s.toggle_fullscreen();
    }
    if (terminate_signal) {
        terminate_signal = 0;
        engine_.request_terminate();
    }

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    input.set_window_size(size);
    // Before the step for the pointer conversions of the game, and after it for a
    // scene loaded at its end, whose camera and canvas have not seen this window.
    const auto fit_to_window = [&] {
        Camera* cam = s.camera.get(engine_);
        if (cam) cam->set_viewport(w, h);
        if (Canvas* canvas = s.canvas.get(engine_)) canvas->set_window_size(size);
        return cam;
    };
    fit_to_window();
    const int scenes_before = engine_.scenes_loaded();
    engine_.step(dt);
    const Camera* cam = fit_to_window();

    const Color bg = cam ? cam->background : Color{0, 0, 0, 1};
    const auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(s.renderer, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(s.renderer);
    if (s.drawn_scene != &engine_.scene()) {
        s.drawer->forget_backdrop();
        s.drawn_scene = &engine_.scene();
    }
    const Canvas* canvas = s.canvas.get(engine_);
    const std::optional<SDL_Color> veil = canvas ? s.widgets->leading_veil(*canvas, size) : std::nullopt;
    const bool veil_drawn = cam && cam->is_active() &&
                            s.drawer->draw(*cam, engine_.scenes_loaded() == scenes_before, veil ? &*veil : nullptr);

    // The backend's NewFrame is left out: all it does is make the font texture,
    // as a whole RGBA copy of the atlas, and ours is made without one.
    if (s.font_texture_due) {
        s.font_texture->make();
        s.font_texture_due = false;
    }
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (canvas)
        s.widgets->draw(*canvas, *ImGui::GetBackgroundDrawList(), input.pointer_position(), input.pointer_held(),
                        engine_.time().unscaled_time, veil_drawn);
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());

    // Offscreen frames are never shown: their commands are carried out so that the
    // pixels can be read, and the next frame draws over them.
    if (s.options.offscreen)
        SDL_RenderFlush(s.renderer);
    else
        SDL_RenderPresent(s.renderer);

    // Text sizes met for the first time get their faces before the next frame. The
    // frame is carried out by now, so the old texture can go before the build
    // rather than live through it beside the font file.
    if (s.fonts->wants_rebuild()) {
        s.font_texture->destroy();
        s.fonts->rebuild_if_wanted();
        s.font_texture_due = true;
    }
}

std::vector<Text_Extent> Sdl_App::text_extents() {
    if (!state_ || !state_->widgets) return {};
    const Canvas* canvas = state_->canvas.get(engine_);
    return canvas ? state_->widgets->text_extents(*canvas) : std::vector<Text_Extent>{};
}

void Sdl_App::push_pointer(Vec2 window_pixels, bool button_down) {
    if (!is_open()) return;
    const int x = static_cast<int>(std::lround(window_pixels.x)), y = static_cast<int>(std::lround(window_pixels.y));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    SDL_PushEvent(&motion);
    SDL_Event button{};
    button.type = button_down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = button_down ? SDL_PRESSED : SDL_RELEASED;
    button.button.x = x;
    button.button.y = y;
    SDL_PushEvent(&button);
}

void Sdl_App::run() {
    if (!is_open()) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine_.quit_requested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = std::clamp(static_cast<float>((now - last) / frequency), 0.0f, 0.1f);
        last = now;
        frame(dt);
        // Vsync paces most displays; this keeps to the target where it does not.
        const double budget = 1.0 / std::max(engine_.target_frame_rate, 1);
        const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
    state_->remember_windowed_size();
    state_->save_window_settings();
}

void Sdl_App::run_frames(int frames, float frame_time) {
    if (!is_open()) return;
    for (int i = 0; i < frames && !engine_.quit_requested(); ++i) frame(frame_time);
}

bool Sdl_App::read_pixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!is_open()) return false;
    SDL_GetRendererOutputSize(state_->renderer, &width, &height);
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (SDL_RenderReadPixels(state_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        log_error(std::string("could not read the frame: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Sdl_App::save_screenshot(const std::string& png_path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    return read_pixels(rgba, w, h) && write_png(png_path, w, h, rgba);
}

}  // namespace platform::sdl
