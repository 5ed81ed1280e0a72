#pragma once
// The engine loop: one scene at a time, a global time scale, scenes loaded by
// name at the end of the frame, and objects kept across scene changes.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace platform {

class Render_World;
class Sprite_Registry;

using Scene_Builder = std::function<void(Scene&)>;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running program (or of the test that made one).
    static Engine& get();
    static bool exists();

    const Time& time() const { return time_; }
    float time_scale() const { return time_.time_scale; }
    void set_time_scale(float scale) { time_.time_scale = scale; }

    // Filled by the backend (or a test) before step; step starts the next
    // input frame when it ends.
    Input& input() { return input_; }
    // Voices advance at the start of step, with unscaled time.
    Audio& audio() { return audio_; }

    Scene& scene() { return *scene_; }
    void register_scene(const std::string& name, Scene_Builder builder);
    // Takes effect at the end of the current frame.
    void load_scene(const std::string& name);
    // Immediate: for start-up and tests, outside a frame.
    void load_scene_now(const std::string& name);
    bool scene_load_pending() const { return !pending_scene_.empty(); }
    // Counts the scenes loaded: a frame that loaded one draws it before any of its
    // behaviours started (a camera may not yet be set up).
    int scenes_loaded() const { return scenes_loaded_; }
    void keep_across_scenes(Game_Object& object) { scene_->keep(object); }

    // One frame of real time dt: behaviours, then the end-of-frame work.
    void step(float unscaled_dt);

    // Drawing state: outlives every scene, so sprites are registered once.
    Render_World& render() { return *render_; }
    Sprite_Registry& sprites();

    // Application services the game asks of its platform.
    int target_frame_rate = 60;
    std::string platform_name = "Linux";
    std::string version = "0.1.0";
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    // The window's close button: the installed handler decides (and may quit later);
    // without one the program quits at once.
    std::function<void()> close_handler;
    void request_close() {
        if (close_handler) close_handler();
        else quit();
    }
    // The system asks the program to end (a logout, a shutdown): the installed handler
    // keeps what must be kept and quits; without one the program quits at once.
    std::function<void()> terminate_handler;
    void request_terminate() {
        if (terminate_handler) terminate_handler();
        else quit();
    }
    // Hands an address to the system browser; the window backend installs it (a
    // headless run has none). Returns false when nothing was opened.
    std::function<bool(const std::string& url)> open_url_handler;
    bool open_url(const std::string& url) const { return open_url_handler && open_url_handler(url); }

private:
    Time time_;
    Input input_;
    Audio audio_;
    std::unique_ptr<Render_World> render_;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, Scene_Builder> builders_;
    std::string pending_scene_;
    int scenes_loaded_ = 0;
    bool quit_requested_ = false;
};

}  // namespace platform
