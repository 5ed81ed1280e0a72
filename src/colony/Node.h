#pragma once
// A hand-placed waypoint of the ship. The graph never changes during a game, so
// neighbours are plain pointers into the same scene; the search bookkeeping lives
// on the node and is cleared after every request.
#include <vector>

#include "platform/scene.h"

class Node : public platform::Behaviour {
public:
    int Level_number = 1;
    std::vector<Node*> neabaor_node;
    Node* Cur_parent = nullptr;

    // Cached when the graph is built: waypoints never move during a game.
    platform::Vec3 position() const { return position_; }

private:
    friend class Node_Manager;
    platform::Vec3 position_;
    // Membership of the shared search lists, kept here so a test is not a list scan.
    bool in_open = false;
    bool in_close = false;
};
