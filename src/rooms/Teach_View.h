#pragma once
// Draws the training room's class in its bay: the board the teacher stands at,
// with chalk on it while a lesson runs, a desk for every open seat and, on each
// desk, the can its student eats; the room's highlight outlines the board and the
// desks. Renderers change only when what they show does.
#include <array>

#include "core/Material_type.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"

class Teach_Room;

class Teach_View : public platform::Behaviour {
public:
    static constexpr int seats = 3;
    // From the walking line: the furniture stands on the floor, the can sits on the desk.
    static constexpr float floor_drop = 0.6f;
    static constexpr float can_height = 0.03f;
    static constexpr float can_scale = 0.55f;

    void start() override;
    void update() override;

private:
    Teach_Room* room_ = nullptr;
    platform::Sprite_Renderer* board_ = nullptr;
    std::array<platform::Sprite_Renderer*, seats> desks_{};
    std::array<platform::Sprite_Renderer*, seats> cans_{};
    bool shown_teaching_ = false;
    std::array<bool, seats> shown_open_{};
    std::array<Material_type, seats> shown_can_{};
};
