#pragma once
// The ship's side view as data: hull, floors and bulkheads (the "Obstacle" shapes),
// the waypoints of each deck and of the staircase with their links, the zones that
// tell a cat its deck, and one bay per kind of room. The navigation graph and the
// rooms are placed from it, so moving a wall never means touching code.
#include <string>
#include <vector>

#include "platform/math.h"
#include "core/Room_types.h"

struct Layout_Box {
    std::string name;
    platform::Vec2 center;
    platform::Vec2 size;
};

struct Layout_Node {
    std::string id;
    platform::Vec3 position;
    std::vector<std::string> neabaor_node;
};

struct Layout_Trigger {
    int level = 0;
    platform::Vec2 center;
    platform::Vec2 size;
};

struct Layout_Room {
    Room_name room = Room_name::资源转换;
    int Level = 1;
    platform::Vec2 center;
    platform::Vec2 size;
    platform::Vec3 inter_Point;
    platform::Vec3 Work_Point;
};

struct Ship_Layout {
    static constexpr const char* file_name = "Ship_Layout.json";

    // How far above its floor the walking line of a deck runs: cats, waypoints and
    // room points stand on it, and a cat's picture reaches down to the floor.
    float walk_height = 0;
    platform::Vec3 Ship_door;
    int Ship_door_level = 1;
    std::vector<Layout_Box> Obstacle;
    std::vector<Layout_Node> level_1;
    std::vector<Layout_Node> level_2;
    // First node at deck 1, last at deck 2.
    std::vector<Layout_Node> stage;
    std::vector<Layout_Trigger> level_trigger;
    // Where cats pass behind a wall and are drawn as silhouettes.
    std::vector<Layout_Box> Mask_Trigger;
    std::vector<Layout_Room> Rooms;

    const Layout_Room* room(Room_name name) const {
        for (const auto& r : Rooms)
            if (r.room == name) return &r;
        return nullptr;
    }
};

// Nothing on the "Obstacle" shapes between a and b (a start inside a shape does not count).
bool Layout_Sight_Clear(const std::vector<Layout_Box>& obstacles, platform::Vec3 a, platform::Vec3 b);

// One line per fault: links to missing nodes or through obstacles, waypoints
// without neighbours, room points or the ship door hidden from the nearest
// waypoint of their deck, missing room kinds, staircase ends hidden from their deck.
std::vector<std::string> Check_Ship_Layout(const Ship_Layout& layout);
