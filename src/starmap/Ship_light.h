#pragma once
// The bridge's warning light: it glows in half-sine pulses, each followed by a dark
// pause, and starts at a random moment so that two lights never pulse in step.
#include "platform/render/light_2d.h"
#include "platform/scene.h"

class Ship_light : public platform::Behaviour {
public:
    float speed = 2;             // radians of the pulse per second
    float Max_Light_value = 1.5f;
    float Gap = 3;               // seconds dark between pulses
    float Gap_Cur_time = 0;
    float time_valie = 0;
    float value_1 = 0;           // the intensity last set
    platform::Light_2D* light_mask = nullptr;

    void awake() override;
    void update() override;
};
