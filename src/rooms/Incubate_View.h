#pragma once
// Draws the hatchery's incubators in its bay: each a stand under a glass dome
// with water scrolling inside, the egg shown while one lies there and rocking
// while it incubates, and the room's battery gauge above them. It only reads the
// room once a frame. The tutorial's highlight outlines the incubators.
#include <array>

#include "platform/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

class Incubate_Room;

class Incubate_View : public platform::Behaviour {
public:
    static constexpr float incubator_spacing = 1.1f;
    static constexpr float incubator_scale = 1.3f;
    static constexpr float stand_drop = 0.6f;      // below the work point, like the other rooms' furniture
    static constexpr float egg_height = 0.62f;     // above the stand's foot
    static constexpr float water_height = 0.5f;
    static constexpr float gauge_height = 1.85f;
    static constexpr float gauge_length = 1.0f;    // world units at full time
    static constexpr float water_speed = 0.1f;     // texture widths per second
    static constexpr float rock_degrees = 9;

    void start() override;
    void update() override;

    struct Incubator {
        platform::Game_Object* root = nullptr;
        platform::Sprite_Renderer* stand = nullptr;  // carries the room's outline
        platform::Sprite_Renderer* egg = nullptr;
        platform::Sprite_Renderer* water = nullptr;
        platform::Animator* an = nullptr;
        int shown_serial = 0;
        std::string shown_clip;
    };
    const std::array<Incubator, 3>& incubators() const { return incubators_; }
    platform::Sprite_Renderer* gauge_fill() const { return gauge_fill_; }

private:
    platform::Sprite_Renderer& Add(platform::Game_Object& parent, const char* name, platform::Vec3 local,
                                   platform::Sprite_Id sprite, int order);
    Incubate_Room* room_ = nullptr;
    std::array<Incubator, 3> incubators_{};
    platform::Sprite_Renderer* gauge_fill_ = nullptr;
};
