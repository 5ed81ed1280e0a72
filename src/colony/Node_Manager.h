#pragma once
// Answers the cat agent's one question: which walkable polyline leads from a point
// on one deck to a point on the same or another deck. A straight line when nothing
// is in the way, otherwise a greedy walk over the waypoint graph entered at the
// best visible waypoint, crossing the staircase when the decks differ.
#include <optional>
#include <vector>

#include "colony/Node.h"
#include "platform/render/line_renderer.h"
#include "data/Ship_Layout.h"
#include "core/SigleManger.h"

class Node_Manager : public SigleManger_Mono<Node_Manager> {
public:
    platform::Game_Object* level_1_root = nullptr;
    platform::Game_Object* level_2_root = nullptr;
    platform::Game_Object* stage_root = nullptr;
    std::vector<Node*> level_1_node_list;
    std::vector<Node*> level_2_node_list;
    std::vector<Node*> stagePath;
    std::vector<Node*> Open_List;
    std::vector<Node*> Close_List;
    Node* stage_start_near_node = nullptr;
    Node* stage_end_near_node = nullptr;

    // The layout the graph is built from; the game's ship layout when not set first.
    std::optional<Ship_Layout> layout;

    // The path test: the path between two points, drawn as a line, from a graph rebuilt first.
    platform::Line_Renderer* lineRenderer = nullptr;
    platform::Vec3 start_point;
    platform::Vec3 end_point;
    int start_level = 1;
    int end_level = 1;
    // Draws the path from start_point to end_point; false (and no line) when there is none.
    bool Text_path();
    void Hide_Text_path();

    void Inite_Node_manager();
    // Writes the path (start, waypoints, target) into `path`; false and an empty
    // `path` when there is none. The caller's buffer is reused, so walking cats
    // do not allocate.
    bool Get_Load_path(platform::Vec3 start, platform::Vec3 target, int start_level, int target_level,
                       std::vector<platform::Vec3>& path);
    bool Ray_Attach_node(platform::Vec3 a, platform::Vec3 b) const;
    Node* Get_Near_Node(platform::Vec3 point, int level) const;
    Node* Get_random_nearboar(platform::Vec3 point, int level) const;

    bool Find_load_for(Node* start, Node* target, std::vector<Node*>& path);
    Node* Get_Cost_low_node(platform::Vec3 a, platform::Vec3 b);

private:
    void Build_From_Layout();
    Node* Entry_Node(const std::vector<Node*>& list, platform::Vec3 from, platform::Vec3 aim) const;
    void Reset_Search();

    std::vector<Node*> way_;  // reused by every request
};
