#pragma once
// The bridge's own pictures in its bay: the screen that changes every second, the
// fuel gauge beside the console, which fills with the tank, and the pulsing light.
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

class Command_Room;

class Command_Room_View : public platform::Behaviour {
public:
    // From the room's work point, in world units.
    static constexpr platform::Vec3 screen_at{0, 0.93f, 0};
    static constexpr platform::Vec3 gauge_at{1.45f, -0.55f, 0};
    static constexpr platform::Vec3 light_at{-1.3f, 1.9f, 0};
    static constexpr float light_radius = 0.9f;
    static constexpr platform::Color light_color{1, 0.35f, 0.25f, 1};

    void start() override;
    void update() override;

private:
    Command_Room* room_ = nullptr;
    platform::Sprite_Renderer* screen_ = nullptr;
    platform::Game_Object* fill_ = nullptr;
    bool shown_text_1_ = false;
    float shown_fraction_ = -1;
};
