#pragma once
// Draws a room in its bay: its furniture, the lamp of its state, the items on its
// shelf and, for storage, the display that grows with the stock. It only reads the
// room, once a frame, and touches a renderer only when what it shows changed.
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "core/Room_types.h"

class Room_Base;
class Storage_Room;

class Room_View : public platform::Behaviour {
public:
    void start() override;
    void update() override;

    // Where things stand, from the room's work point (the floor a cat walks on).
    static constexpr float furniture_drop = 0.6f;
    static constexpr float lamp_height = 2.3f;
    static constexpr float shelf_spacing = 0.45f;
    static constexpr float display_spacing = 0.55f;
    static constexpr int display_columns = 5;

private:
    platform::Sprite_Renderer& Add_Renderer(const char* name, platform::Vec3 at, platform::Sorting_Layer layer);

    Room_Base* room_ = nullptr;
    Storage_Room* storage_room_ = nullptr;
    platform::Sprite_Renderer* lamp_ = nullptr;
    std::vector<platform::Sprite_Renderer*> shelf_;
    std::vector<platform::Sprite_Renderer*> display_;
    Room_state_type shown_state_ = Room_state_type::stop_state;
};
