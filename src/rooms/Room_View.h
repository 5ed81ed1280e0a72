#pragma once
// Draws a room in its bay: its furniture, the sleepers in the rest room's beds (the
// cats themselves hide while they lie there) (outlined while the tutorial highlights the
// room or its panel is open, playing its idle animation as the panel opens), the lamp of its
// state, the items on its shelf (places added when a level-up enlarges it) and, for
// storage, the display that grows with the stock. It only reads the room, once a
// frame, and touches a renderer only when what it shows changed.
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "core/Room_types.h"

class Panel_Base;
class Room_Base;
class Sleep_Room;
class Storage_Room;
class room_anim;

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
    // The rest room's beds, from the furniture's foot: one sleeper on each.
    static constexpr platform::Vec2 beds[3] = {{-0.7f, 0.5f}, {0, 0.5f}, {0.7f, 0.5f}};

private:
    void Grow_Shelf();
    void Show_Outline();
    void Show_Sleepers();

    Room_Base* room_ = nullptr;
    Storage_Room* storage_room_ = nullptr;
    Sleep_Room* rest_room_ = nullptr;
    std::vector<platform::Sprite_Renderer*> sleepers_;
    platform::Sprite_Id asleep_ = platform::no_sprite;
    platform::Sprite_Renderer* furniture_ = nullptr;
    room_anim* idle_anim_ = nullptr;
    platform::Sprite_Renderer* lamp_ = nullptr;
    bool panel_was_open_ = false;
    platform::Handle<Panel_Base> panel_;  // the room's panel, looked up until found
    std::vector<platform::Sprite_Renderer*> shelf_;
    std::vector<platform::Sprite_Renderer*> display_;
    Room_state_type shown_state_ = Room_state_type::stop_state;
};
