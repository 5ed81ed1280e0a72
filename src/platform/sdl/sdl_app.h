#pragma once
// The game window: SDL2 video, SDL_Renderer drawing, Dear ImGui for the interface,
// SDL_mixer for sound. It opens a resizable window (or an offscreen one for
// screenshots and tests), runs the loop of events into the engine's input, engine
// step, drawing of the scene and of the widget tree, and presenting, and can write
// what it drew to a PNG. SDL stays behind this header, so main needs none of it.
//
//   platform::sdl::Sdl_App app(engine);
//   if (!app.open({.offscreen = true})) return 1;
//   engine.load_scene_now("Main");
//   app.run_frames(3);                 // or app.run() until the game quits
//   app.save_screenshot("main.png");
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/text_extent.h"

#include "platform/engine.h"

namespace platform::sdl {

struct Window_Options {
    int width = 1280, height = 720;
    // SDL's dummy video driver (unless SDL_VIDEODRIVER names another) and the
    // software renderer: nothing is shown, the pixels can be read back.
    bool offscreen = false;
    std::string title = "Starcats";
    std::string font_path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Folders whose *.json texts join the font atlas (the table assets).
    std::vector<std::string> text_folders;
    // Offscreen windows never open a sound device; without one the game runs silent.
    bool sound = true;
    // Where a shown window keeps its size and fullscreen state (F11 or Alt+Enter
    // toggles it); none when empty, as for offscreen windows.
    std::string settings_file;
};

// Draws the scene's first camera and first canvas. Must not outlive its engine.
class Sdl_App {
public:
    explicit Sdl_App(Engine& engine);
    ~Sdl_App();
    Sdl_App(const Sdl_App&) = delete;
    Sdl_App& operator=(const Sdl_App&) = delete;

    // False, with the reason logged, when SDL cannot give a window and renderer.
    bool open(const Window_Options& options = {});
    bool is_open() const;

    // Until the engine is asked to quit (the window's close button asks it):
    // real frame times, clamped to 0.1 s, at the engine's target frame rate.
    void run();
    // A fixed number of frames at a fixed frame time, each drawn.
    void run_frames(int frames, float frame_time = 1.0f / 60.0f);

    // The pixels of the frame drawn last, RGBA8 rows from the top. Exact offscreen;
    // a shown window may already have swapped its buffers.
    bool read_pixels(std::vector<uint8_t>& rgba, int& width, int& height);
    bool save_screenshot(const std::string& png_path);

    // The shown labels of the scene's canvas and where their text lands, as the
    // last frame laid it out: for checks of clipped or spilling text.
    std::vector<Text_Extent> text_extents();

    // Queues a pointer move and a left-button press or release as if from the
    // window, for tests and scripted runs; the next frame handles it.
    void push_pointer(Vec2 window_pixels, bool button_down);

private:
    struct State;
    void frame(float dt);
    Engine& engine_;
    std::unique_ptr<State> state_;
};

}  // namespace platform::sdl
