#pragma once
// The random player of `--chaos`: every second of real time it does one thing a
// player can do, picked at random from what the screen shows, through the input
// layer and the panels' own entry points: taps on any shown widget (enabled or
// not), cats, rooms and bare space, drags, typing of any text into a field, keys,
// the wheel, the window's close button and a fresh load of the colony; chases and
// attacks, the test bench, dragging fighters, throwing cans, leaving a fight and the
// outcome panels in a battle (Chaos_Modes.cpp); clicking through or skipping the tour. It
// stands where a backend stands, feeding input between two steps, so it plays
// whatever scene is loaded, the title screen it may be sent back to as well. It
// draws only from the seeded random source, so a seed replays the same game.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/widgets/rect_transform.h"

namespace platform {
class Camera;
class Canvas;
class Game_Object;
class Selectable;
}
class Battale_Manager;
class Command_Panel;
class Event_panel;
class Game_Manager;
class Teach_play_panel;

// What the player looks for on the screen, found once per scene: searching the
// scene on every action cost more than the action.
struct Chaos_Scene_Parts {
    platform::Handle<platform::Canvas> canvas;  // gone once the scene is left
    platform::Handle<platform::Camera> camera;
    platform::Handle<Teach_play_panel> tour;
    platform::Handle<Event_panel> notice;
    platform::Handle<Command_Panel> bridge;
};

struct Shown_Widget {
    platform::Selectable* widget;
    platform::Rect rect;  // the part not clipped away, in reference pixels
};

class Chaos_Player {
public:
    // Seconds of real time between two actions.
    static constexpr float step_seconds = 1;

    // Actions taken, by kind; the run report lists them.
    std::map<std::string, int> counts;

    explicit Chaos_Player(platform::Engine& engine) : engine_(engine) {}
    // Before each step, with the step's frame time.
    void Feed(float frame_time);
    // Plays headless until the colonies it played have run `game_seconds` of colony
    // time between them, however often it left them, or `max_frames` have passed.
    void Play(double game_seconds, long long max_frames);
    // Colony seconds played so far, over every colony it loaded.
    double Played_Seconds() const { return played_; }
    // Frames run, the colony's stopped ones too.
    long long Frames() const { return frames_; }

private:
    void Act();
    void Find_Scene_Parts();
    void Act_In_Colony();
    void Act_In_Battle(const Battale_Manager& battle);
    void Act_In_Tour();
    void Count_Played();
    // A window point on a shown widget inside `root`; none when none is shown there.
    std::optional<platform::Vec2> Point_On_Widget_Under(const platform::Game_Object* root);
    // Taps a shown widget inside `root`; false when none is shown there.
    bool Tap_Widget_Under(const platform::Game_Object* root, const char* kind);
    void Chase();
    void Confirm_Attack();
    void Drag_Fighter();
    void Throw_Can(const Battale_Manager& battle);
    const Shown_Widget& Pick_Widget(const std::vector<Shown_Widget>& shown);
    void Tap_Widget();
    void Tap_World(platform::Vec2 world, const char* kind);
    void Tap_Cat();
    void Tap_Room();
    void Tap_Anywhere();
    void Tap_Notice();
    void Drag();
    void Type();
    void Key(const char* kind, platform::Key key);
    void Scroll();
    void Close_Window();
    void Reload();

    // A gesture spreads over frames: one step a frame, the first now.
    void Gesture(std::vector<std::function<void()>> steps);
    // Its steps that move the pointer to a window point and press, or let go.
    std::function<void()> Press_Step(platform::Vec2 pixel);
    std::function<void()> Release_Step();
    // A press at `from`, moved to `to` over `moves` frames, and let go.
    void Drag_Gesture(platform::Vec2 from, platform::Vec2 to, int moves);
    void Count(const char* kind) { ++counts[kind]; }
    platform::Vec2 Random_Screen_Point() const;
    // A press there would reach a button that ends the program.
    bool Lands_On_Exit(platform::Vec2 pixel) const;
    platform::Scene& scene() const { return engine_.scene(); }

    platform::Engine& engine_;
    Chaos_Scene_Parts parts_;
    std::vector<std::function<void()>> pending_;
    std::map<std::string, int> pressed_;  // by widget name
    float wait_ = 0;
    platform::Handle<Game_Manager> colony_;
    double last_clock_ = 0;
    double played_ = 0;
    long long frames_ = 0;
    bool was_fighting_ = false;
};
