#pragma once
// Draws one workshop line in the workshop's bay: its station, pressing while the
// line works, the lamp of its state, and the products waiting on its shelf. A line
// that is not unlocked is switched off with its object and shows nothing. The
// three stations carry the outline of the line the registry knows, so a highlight
// of the workshop lights all of them.
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "core/Room_types.h"

class Function_Room;
class Room_Base;

class Function_View : public platform::Behaviour {
public:
    platform::Vec3 station;        // the station's foot on the floor
    bool with_back_wall = false;   // the bay's shared furniture, drawn once

    static constexpr float press_period = 0.5f;  // seconds per press while working
    static constexpr float lamp_height = 1.55f;
    static constexpr float back_wall_height = 2.0f;  // the pipes run above the stations
    static constexpr float shelf_height = 2.0f;
    static constexpr float shelf_column_spacing = 0.5f;
    static constexpr float shelf_row_spacing = 0.42f;
    static constexpr int shelf_columns = 2;

    void start() override;
    void update() override;

private:
    const Room_Base* Outline_Room();

    Function_Room* room_ = nullptr;
    const Room_Base* outline_room_ = nullptr;
    platform::Sprite_Renderer* station_ = nullptr;
    platform::Sprite_Renderer* lamp_ = nullptr;
    std::vector<platform::Sprite_Renderer*> shelf_;
    Room_state_type shown_state_ = Room_state_type::stop_state;
    float press_clock_ = 0;
    bool pressed_ = false;
};
