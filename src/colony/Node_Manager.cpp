/*
 * Turns the ship layout into a waypoint graph with wall and zone colliders, and answers path
 * requests over it. Inite_Node_manager has to run before any search: it builds the scene objects
 * if there are none, gathers the nodes and caches their positions and the two deck nodes nearest
 * the stage's ends. A request enters the graph at a visible node, searches one or two legs, and
 * between decks 1 and 2 inserts the whole stage chain. The searches share the open and close
 * lists, the result buffer and the flags on the nodes, so requests cannot overlap.
 */
#include "colony/Node_Manager.h"

#include <algorithm>
#include <map>
#include <string>

#include "colony/level_trigger.h"
#include "core/Draw_Layers.h"
#include "data/Game_Tables.h"
#include "colony/Mask_Trigger.h"
#include "platform/log.h"
#include "platform/physics_collider.h"
#include "platform/physics_layers.h"
#include "platform/random.h"

namespace {

using platform::flat_distance;
using platform::Vec3;

// A squared distance, compared with distance_sq3: two points count as one when they are less than
// about 0.00001 units apart.
constexpr float same_point_sq = 9.9999994e-11f;

// The zones only ever react to cats; meeting the walls and each other as well
// cost a shape test per overlap every step.
int zone_layer() {
    // The static initialiser runs once, on the first call; later calls return the stored index
    // without touching the shared collision table again.
    static const int layer = [] {
        auto& layers = platform::physics_layers();
        const int zones = layers.index_of("Trigger");
        const int cats = layers.add("Colony_Cat");
        for (int other = 0; other < platform::Physics_Layers::max_layers; ++other)
            layers.set_collides(zones, other, other == cats);
        return zones;
    }();
    return layer;
}

float distance_sq3(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Goes by distance alone, with no sight test. An empty list gives null, and on a tie the earlier
// node wins.
Node* nearest(const std::vector<Node*>& list, Vec3 point) {
    Node* best = nullptr;
    float best_d = 0;
    for (Node* n : list) {
        const float d = flat_distance(point, n->position());
        if (!best || d < best_d) {
            best = n;
            best_d = d;
        }
    }
    return best;
}

// Child order becomes list order, which matters for the stage: its first and last nodes are taken
// as the two ends of the crossing. Clearing first lets initialisation run again without
// duplicates.
void collect(platform::Game_Object* root, std::vector<Node*>& into) {
    into.clear();
    if (!root) return;
    for (auto* child : root->children())
        if (auto* n = child->get<Node>()) into.push_back(n);
}

}  // namespace

void Node_Manager::Build_From_Layout() {
    // A layout set beforehand is kept; the game tables are just the fallback.
    if (!layout) layout = game_tables().layout;
    // One map serves all three roots, so links may cross between decks and stage. Ids must be
    // unique across them, as a repeated id would redirect links to the later node.
    std::map<std::string, Node*> by_id;
    auto make_root = [&](const char* name, const std::vector<Layout_Node>& nodes, int level) {
        auto& root = scene().create(name, &object());
        for (const auto& entry : nodes) {
            auto& node_object = scene().create(entry.id, &root);
            node_object.set_position(entry.position);
            auto& node = node_object.add<Node>();
            node.Level_number = level;
            by_id[entry.id] = &node;
        }
        return &root;
    };
    // Walls and floors go into the physics world for everyone else's queries; the
    // graph's own sight test reads the same boxes straight from the layout. The
    // zones tell cats their deck and hide them behind walls.
    auto& walls = scene().create("Obstacle", &object());
    const int obstacle_layer = platform::physics_layers().index_of("Obstacle");
    for (const auto& box : layout->Obstacle) {
        auto& wall = scene().create(box.name, &walls);
        wall.layer = obstacle_layer;
        wall.set_position({box.center.x, box.center.y, 0});
        wall.add<platform::Box_Collider>(box.size);
    }
    auto& zones = scene().create("level_trigger", &object());
    const int trigger_layer = zone_layer();
    for (const auto& zone : layout->level_trigger) {
        auto& area = scene().create("level_" + std::to_string(zone.level), &zones);
        area.layer = trigger_layer;
        area.set_position({zone.center.x, zone.center.y, 0});
        area.add<platform::Box_Collider>(zone.size).set_trigger(true);
        area.add<level_trigger>().level = zone.level;
    }
    for (const auto& zone : layout->Mask_Trigger) {
        auto& area = scene().create(zone.name, &zones);
        area.layer = trigger_layer;
        area.set_position({zone.center.x, zone.center.y, 0});
        area.add<platform::Box_Collider>(zone.size).set_trigger(true);
        area.add<Mask_Trigger>();
    }
    level_1_root = make_root("level_1_root", layout->level_1, 1);
    level_2_root = make_root("level_2_root", layout->level_2, 2);
    stage_root = make_root("stage_root", layout->stage, -1);
    // Links are resolved in a second pass because an entry may name a node created after it. They
    // are one-way: if A lists B, B must also list A for cats to walk back. An unknown id is
    // skipped silently.
    for (const auto* nodes : {&layout->level_1, &layout->level_2, &layout->stage})
        for (const auto& entry : *nodes)
            for (const auto& link : entry.neabaor_node) {
                auto found = by_id.find(link);
                if (found != by_id.end()) by_id[entry.id]->neabaor_node.push_back(found->second);
            }
}

void Node_Manager::Inite_Node_manager() {
    // One existing root is enough to skip the build, so a scene brings either its own roots or
    // none.
    if (!level_1_root && !level_2_root && !stage_root) Build_From_Layout();
    collect(level_1_root, level_1_node_list);
    collect(level_2_root, level_2_node_list);
    collect(stage_root, stagePath);
    for (const auto* list : {&level_1_node_list, &level_2_node_list, &stagePath})
        for (Node* n : *list) {
            n->position_ = n->object().position();
            n->Cur_parent = nullptr;
            n->in_open = n->in_close = false;
        }
    Open_List.clear();
    Close_List.clear();
    // The stage runs from deck 1 at its front to deck 2 at its back; the path search relies on
    // that direction.
    stage_start_near_node = stagePath.empty() ? nullptr : nearest(level_1_node_list, stagePath.front()->position());
    stage_end_near_node = stagePath.empty() ? nullptr : nearest(level_2_node_list, stagePath.back()->position());
}

bool Node_Manager::Text_path() {
    // From scratch, so that what a test shows never depends on searches before it.
    level_1_node_list.clear();
    level_2_node_list.clear();
    stagePath.clear();
    Inite_Node_manager();
    if (!lineRenderer) {
        auto& line = scene().create("Text_path", &object());
        lineRenderer = &line.add<platform::Line_Renderer>();
        lineRenderer->width = 0.08f;
        lineRenderer->color = lineRenderer->end_color = {1, 0.9f, 0.2f, 1};
        lineRenderer->sorting_layer = draw_layer::Effect;
    }
    std::vector<Vec3> path;
    // A failed search leaves path empty, so the old line is wiped as well as hidden.
    const bool found = Get_Load_path(start_point, end_point, start_level, end_level, path);
    lineRenderer->points = path;
    lineRenderer->enabled = found;
    return found;
}

void Node_Manager::Hide_Text_path() {
    if (lineRenderer) lineRenderer->enabled = false;
}

bool Node_Manager::Ray_Attach_node(Vec3 a, Vec3 b) const {
    // Without a layout there are no boxes to test, so every line of sight counts as clear.
    if (!layout) return true;
    return Layout_Sight_Clear(layout->Obstacle, a, b);
}

Node* Node_Manager::Entry_Node(const std::vector<Node*>& list, Vec3 from, Vec3 aim) const {
    Node* best = nullptr;
    float best_cost = 0;
    for (Node* n : list) {
        if (!Ray_Attach_node(from, n->position())) continue;
        // Weighing the detour keeps a cat from stepping backwards: going from x = 0 to x = 10, a
        // node at -1 costs 1 + 11 = 12 and loses to one at 3, which costs 3 + 7 = 10.
        const float cost = flat_distance(from, n->position()) + flat_distance(n->position(), aim);
        if (!best || cost < best_cost) {
            best = n;
            best_cost = cost;
        }
    }
    return best;
}

// P and T are the start and target points, a and b their levels, with -1 for the stage. On success
// path runs from P through the waypoints to T, both included; on failure it is empty.
bool Node_Manager::Get_Load_path(Vec3 P, Vec3 T, int a, int b, std::vector<Vec3>& path) {
    path.clear();
    if (a == 0) {
        platform::log_error("路径终点的层级为0");
        a = 1;
    }
    const auto& S = a == 1 ? level_1_node_list : a >= 2 ? level_2_node_list : stagePath;
    const auto& E = b == 1 ? level_1_node_list : b >= 2 ? level_2_node_list : stagePath;
    Node* front = stagePath.empty() ? nullptr : stagePath.front();
    Node* back = stagePath.empty() ? nullptr : stagePath.back();

    Node* G = nullptr;
    Node* H = nullptr;
    // G is the node where the first leg ends and H the one where the second begins. From deck 1 to
    // deck 2 they are the deck nodes beside the stage's front and back; when one end of the trip
    // is the stage itself, one of them is a stage end.
    if (b == -1) {
        G = a == 1 ? stage_start_near_node : stage_end_near_node;
        H = a == 1 ? front : back;
    } else if (b == 2 && a != 2) {
        G = a == -1 ? back : stage_start_near_node;
        H = stage_end_near_node;
    } else if (b == 1 && a != 1) {
        G = a == -1 ? front : stage_end_near_node;
        H = stage_start_near_node;
    }
    // Picked by distance without a sight test, and the walk from Z to T is a straight line, so
    // targets need a waypoint close by in the open.
    Node* Z = nearest(E, T);

    way_.clear();
    bool found = true;
    if (a == -1 || b == -1) {
        if (a == b) {
            // When T is in plain sight no search runs and the path is just P and T.
            if (!Ray_Attach_node(P, T)) found = Find_load_for(Entry_Node(S, P, T), Z, way_);
        } else {
            Node* N = G ? Entry_Node(S, P, G->position()) : nullptr;
            // Both legs append to way_, so their order is the walking order; a failed first leg
            // skips the second.
            found = Find_load_for(N, G, way_) && Find_load_for(H, Z, way_);
        }
    } else if (a == b) {
        if (!Ray_Attach_node(P, T)) {
            Node* N = Entry_Node(S, P, T);
            found = N && Find_load_for(N, Z, way_);
        }
    } else {
        Node* N = G ? Entry_Node(S, P, G->position()) : nullptr;
        if (!N) {
            platform::log_error("起始点无法到达");
            found = false;
        } else if (Find_load_for(N, G, way_)) {
            // The stage is inserted whole rather than searched, reversed on the way to deck 1. Its
            // list order must therefore be a walkable chain.
            if (b == 1)
                way_.insert(way_.end(), stagePath.rbegin(), stagePath.rend());
            else
                way_.insert(way_.end(), stagePath.begin(), stagePath.end());
            found = Find_load_for(H, Z, way_);
        } else {
            found = false;
        }
    }
    // Runs before the failure return, so a failed request leaves no flags or parents behind for
    // the next one.
    Reset_Search();
    if (!found) return false;
    path.reserve(way_.size() + 2);
    path.push_back(P);
    for (Node* n : way_) path.push_back(n->position());
    path.push_back(T);
    return true;
}

void Node_Manager::Reset_Search() {
    // Every node a search touches is in one of these two lists, so clearing them covers the used
    // part of the graph without a pass over all nodes.
    for (auto* list : {&Close_List, &Open_List}) {
        for (Node* n : *list) {
            n->Cur_parent = nullptr;
            n->in_open = n->in_close = false;
        }
        list->clear();
    }
}

// A greedy search: the next node is judged from the current one, not by the length walked so far,
// so the route is connected but not necessarily the shortest. The result is appended to path.
bool Node_Manager::Find_load_for(Node* start, Node* target, std::vector<Node*>& path) {
    for (;;) {
        if (!start) {
            platform::log_error("start==null");
            return false;
        }
        if (!target) {
            platform::log_error("target==null");
            return false;
        }
        Close_List.push_back(start);
        // Closed before its neighbours are examined, so no node is opened twice and the loop must
        // end.
        start->in_close = true;
        if (distance_sq3(start->position(), target->position()) < same_point_sq) {
            // Parents lead from target back to start, so just the newly added part is reversed;
            // nodes from an earlier leg keep their order.
            const size_t root_at = path.size();
            for (Node* n = start; n; n = n->Cur_parent) path.push_back(n);
            std::reverse(path.begin() + static_cast<std::ptrdiff_t>(root_at), path.end());
            return true;
        }
        for (Node* n : start->neabaor_node) {
            // The first parent found is kept, even if a later one would be closer, which keeps the
            // parent chain free of loops.
            if (n->in_open || n->in_close) continue;
            n->Cur_parent = start;
            n->in_open = true;
            Open_List.push_back(n);
        }
        Node* next = Get_Cost_low_node(start->position(), target->position());
        if (!next) {
            platform::log_error("open_list==0");
            return false;
        }
        start = next;
    }
}

Node* Node_Manager::Get_Cost_low_node(Vec3 a, Vec3 b) {
    if (Open_List.empty()) return nullptr;
    size_t best = 0;
    float best_cost = 0;
    for (size_t i = 0; i < Open_List.size(); ++i) {
        const Vec3 p = Open_List[i]->position();
        // The first term depends on the current node, so costs are recomputed at each step, also
        // for nodes opened long before.
        const float cost = flat_distance(a, p) + flat_distance(p, b);
        if (i == 0 || cost < best_cost) {
            best = i;
            best_cost = cost;
        }
    }
    Node* picked = Open_List[best];
    Open_List.erase(Open_List.begin() + static_cast<std::ptrdiff_t>(best));
    picked->in_open = false;
    return picked;
}

Node* Node_Manager::Get_Near_Node(Vec3 point, int level) const {
    // For the stage this gives a deck node beside one of its ends, not a stage node. If one of the
    // two is missing the other is returned, or null when both are.
    if (level == -1) {
        if (!stage_start_near_node || !stage_end_near_node) return stage_start_near_node ? stage_start_near_node : stage_end_near_node;
        return flat_distance(point, stage_end_near_node->position()) < flat_distance(point, stage_start_near_node->position())
                   ? stage_end_near_node
                   : stage_start_near_node;
    }
    if (level == 1) return nearest(level_1_node_list, point);
    if (level == 2) return nearest(level_2_node_list, point);
    // Levels other than -1, 1 and 2 give null here, whereas Get_Load_path takes a start level
    // above 2 as deck 2.
    return nullptr;
}

Node* Node_Manager::Get_random_nearboar(Vec3 point, int level) const {
    Node* n = Get_Near_Node(point, level);
    // Callers must expect null, both when no node is found and when the nearest one has no
    // neighbours to draw from.
    if (!n || n->neabaor_node.empty()) return nullptr;
    return n->neabaor_node[static_cast<size_t>(platform::random().index(static_cast<int>(n->neabaor_node.size())))];
}
