#pragma once
// Saves the colony by itself every Autosave_gap seconds of colony time (the
// archive's setting), so a crash or a forgotten save loses only the last minutes.
// Colony time stands still while paused or stopped, and so does this.
#include "platform/scene.h"

class Auto_Save : public platform::Behaviour {
public:
    void start() override;
    void update() override;

    int saves_written = 0;

private:
    double last_save_ = 0;
    float gap_ = 0;
};
