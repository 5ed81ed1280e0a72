#pragma once
// Watches a headless run: every error-level log line, and the births and deaths
// of cats, so the run's report can tell what happened along the way.
#include <string>
#include <vector>

#include "platform/scene.h"

class Cat_Control;

struct Run_Death {
    std::string name;
    float game_time = 0;
};

class Run_Recorder : public platform::Behaviour {
public:
    std::vector<std::string> errors;
    std::vector<Run_Death> deaths;
    std::vector<std::string> births;

    void awake() override;
    void on_destroy() override;

private:
    int log_listener_ = 0;
};
