#pragma once
// A zone of the ship that tells a cat walking into it which deck it is on.
#include "platform/scene.h"

class level_trigger : public platform::Behaviour {
public:
    int level = 1;
    void on_trigger_enter(platform::Game_Object& other) override;
};
