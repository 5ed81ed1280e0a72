#pragma once
// Watches a headless run: every error-level log line, the births and deaths of
// cats and the notices shown, so the run's report can tell what happened along the way.
#include <optional>
#include <string>
#include <vector>

#include "core/Event_type.h"
#include "platform/handle.h"
#include "platform/scene.h"

class Cat_Control;

struct Run_Death {
    std::string name;
    double game_time = 0;
};

struct Run_Notice {
    std::string text;
    double game_time = 0;
};

struct Run_Birth {
    std::string name;
    double game_time = 0;
};

// An event on the colony clock; no end while it runs.
struct Run_Event {
    Event_type kind = Event_type::Null;
    double start = 0;
    std::optional<double> end;
    const char* outcome = "running";  // then "ended", or "won" / "lost" for the meteor breach
};

class event_manager;
enum class Event_Phase;

class Run_Recorder : public platform::Behaviour {
public:
    std::vector<std::string> errors;
    std::vector<Run_Death> deaths;
    std::vector<Run_Birth> births;
    std::vector<Run_Notice> notices;
    std::vector<Run_Event> events;

    // Created after the colony's start-up, so the starter cats are not births.
    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void Listen_To_Events();
    void On_Dead(Cat_Control* cat);
    void On_Spawn(Cat_Control* cat);
    void On_Event(Event_type kind, Event_Phase phase);
    int log_listener_ = 0;
    int notice_listener_ = -1;
    platform::Handle<event_manager> director_;
    int event_listener_ = 0;
};
