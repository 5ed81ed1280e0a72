#pragma once
// Watches a headless run: every error-level log line, the births and deaths of
// cats and the notices shown, so the run's report can tell what happened along the way.
#include <string>
#include <vector>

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

class Run_Recorder : public platform::Behaviour {
public:
    std::vector<std::string> errors;
    std::vector<Run_Death> deaths;
    std::vector<Run_Birth> births;
    std::vector<Run_Notice> notices;

    // Created after the colony's start-up, so the starter cats are not births.
    void awake() override;
    void on_destroy() override;

private:
    void On_Dead(Cat_Control* cat);
    void On_Spawn(Cat_Control* cat);
    int log_listener_ = 0;
    int notice_listener_ = -1;
};
