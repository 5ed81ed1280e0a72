#pragma once
// Slowly turns the layers of the starry backdrop. Each layer has its own factor
// (some turn the other way) so the sky seems deep; the turn follows the game speed.
#include "platform/scene.h"

class BackGround_Control : public platform::Behaviour {
public:
    platform::Game_Object* Sky_1 = nullptr;
    platform::Game_Object* Sky_2 = nullptr;
    platform::Game_Object* Sky_3 = nullptr;
    platform::Game_Object* start_1 = nullptr;
    platform::Game_Object* start_2 = nullptr;
    float Sky_rotate_Base_speed = default_rotate_speed;

    // Degrees per second before the layer factors; slow enough to feel like drifting.
    static constexpr float default_rotate_speed = 0.08f;

    void update() override;
};
