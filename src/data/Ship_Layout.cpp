/*
 * Tests straight lines of sight against the ship's boxes and checks a whole layout, returning its
 * faults as text lines. Check_Ship_Layout drives the rest: ids and links first, then the steps
 * between decks and staircase, then reachability over the whole graph, and last the zones, rooms
 * and ship door. The steps and the room points rest on two helpers, nearest to choose a waypoint
 * and Layout_Sight_Clear to ask whether the way to it is free. The layout is only read, and an
 * empty result means that no fault was found.
 */
#include "data/Ship_Layout.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using platform::Vec3;

// Entry parameter of the segment p + t d (t in [0, 1]) into the box, if it enters
// from outside; a segment starting inside passes, as a physics ray cast does.
bool segment_enters(const Layout_Box& box, Vec3 p, Vec3 d) {
    // Each axis gives the span of t in which the line lies between the box's two sides; the line
    // is inside the box where both spans overlap. For a box from x 2 to 4 and y -1 to 1, with p
    // (0, 0) and d (10, 0), the x span is 0.2 to 0.4 and y sets no bound, so the segment enters at
    // 0.2.
    const float lo[2] = {box.center.x - box.size.x / 2, box.center.y - box.size.y / 2};
    const float hi[2] = {box.center.x + box.size.x / 2, box.center.y + box.size.y / 2};
    const float o[2] = {p.x, p.y};
    const float v[2] = {d.x, d.y};
    float t_in = -1e30f, t_out = 1e30f;
    for (int axis = 0; axis < 2; ++axis) {
        // Without movement on this axis the division below would be by zero. The start is either
        // between the two sides all the way, edges included, or the box is missed.
        if (v[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / v[axis];
        float t1 = (hi[axis] - o[axis]) / v[axis];
        // Moving towards lower coordinates meets the high side first, so the swap keeps t0 as the
        // entry.
        if (t0 > t1) std::swap(t0, t1);
        t_in = std::max(t_in, t0);
        t_out = std::min(t_out, t1);
    }
    // t_in > 0 drops boxes behind the start and starts inside or on an edge; t_in <= 1 drops boxes
    // beyond the end. With p at (3, 0) in the example above, t_in is -0.1 and the box does not
    // count.
    return t_in <= t_out && t_in > 0 && t_in <= 1;
}

// The strict comparison keeps the earlier waypoint when two are equally near. An empty list gives
// null.
const Layout_Node* nearest(const std::vector<Layout_Node>& nodes, Vec3 point) {
    const Layout_Node* near = nullptr;
    for (const auto& n : nodes)
        if (!near || platform::flat_distance(n.position, point) < platform::flat_distance(near->position, point)) near = &n;
    return near;
}

// A walk ends with a straight step from the waypoint nearest its target, so a
// target must see at least that waypoint.
bool sees_nearest(const Ship_Layout& layout, const std::vector<Layout_Node>& nodes, Vec3 point) {
    // A deck without waypoints counts as not seen. The sight line starts at the point, so a box
    // around the point does not block it, while a box around the waypoint does.
    const Layout_Node* near = nearest(nodes, point);
    return near && Layout_Sight_Clear(layout.Obstacle, point, near->position);
}

// A level of 0 or below falls to the staircase, so a room with a bad Level is still tested against
// some list.
const std::vector<Layout_Node>& deck_nodes(const Ship_Layout& layout, int level) {
    if (level == 1) return layout.level_1;
    if (level >= 2) return layout.level_2;
    return layout.stage;
}

// Every waypoint must be reachable from the lower deck's first and lead back to it,
// over its links and the steps between the decks and the staircase's ends.
void check_connected(const Ship_Layout& layout, std::vector<std::string>& problems) {
    // The start and both joints below take the front or back of these lists, which an empty list
    // does not have. Check_Ship_Layout has reported the empty list by then.
    if (layout.level_1.empty() || layout.stage.empty()) return;
    const std::pair<const char*, const std::vector<Layout_Node>*> lists[] = {
        {"level_1", &layout.level_1}, {"level_2", &layout.level_2}, {"stage", &layout.stage}};
    // backward holds each link reversed. Walking it from the start finds the waypoints that lead
    // to the start, so two searches are enough for the whole graph.
    std::map<std::string, std::set<std::string>> forward, backward;
    const auto link = [&](const std::string& a, const std::string& b) {
        forward[a].insert(b);
        backward[b].insert(a);
    };
    for (const auto& [list_name, nodes] : lists)
        for (const auto& n : *nodes)
            for (const auto& other : n.neabaor_node) link(n.id, other);
    // These steps are not in the nodes' own links, so they are added here in both directions. An
    // empty deck adds none.
    const auto joint = [&](const std::vector<Layout_Node>& deck, const Layout_Node& end) {
        if (const Layout_Node* near = nearest(deck, end.position)) {
            link(near->id, end.id);
            link(end.id, near->id);
        }
    };
    joint(layout.level_1, layout.stage.front());
    joint(layout.level_2, layout.stage.back());
    // An id is opened only when its insert into seen succeeds, so loops in the graph end. find is
    // used because a node without links in this direction has no entry in the map.
    const auto reach = [](const std::map<std::string, std::set<std::string>>& edges, const std::string& from) {
        std::set<std::string> seen{from};
        std::vector<std::string> open{from};
        while (!open.empty()) {
            const std::string at = open.back();
            open.pop_back();
            if (auto found = edges.find(at); found != edges.end())
                for (const std::string& next : found->second)
                    if (seen.insert(next).second) open.push_back(next);
        }
        return seen;
    };
    const std::string& start = layout.level_1.front().id;
    // If the start A links to B and B does not link back, B is in there but not in back, and is
    // reported.
    const std::set<std::string> there = reach(forward, start), back = reach(backward, start);
    for (const auto& [list_name, nodes] : lists)
        for (const auto& n : *nodes)
            if (!there.count(n.id) || !back.count(n.id))
                problems.push_back(std::string(list_name) + "/" + n.id + ": not connected both ways to level_1/" + start);
}

}  // namespace

bool Layout_Sight_Clear(const std::vector<Layout_Box>& obstacles, Vec3 a, Vec3 b) {
    const Vec3 diff = b - a;
    const float length3 = diff.length();
    // Points this close count as in sight, which also keeps the division below away from zero.
    if (length3 <= 0.00001f) return true;
    // The ray runs along the 3D direction for the flat distance, as the engine's 2D cast does.
    const float scale = platform::flat_distance(a, b) / length3;
    // When a and b share one z, scale is 1 and d ends on b. With diff (3, 0, 4) the length is 5
    // and the flat distance 3, so scale is 0.6 and d covers 1.8 in x.
    const Vec3 d{diff.x * scale, diff.y * scale, 0};
    for (const auto& box : obstacles)
        if (segment_enters(box, a, d)) return false;
    return true;
}

std::vector<std::string> Check_Ship_Layout(const Ship_Layout& layout) {
    std::vector<std::string> problems;
    // Ids are unique across the three lists together, because a link names its target by id alone
    // and find stops at the first match.
    std::set<std::string> ids;
    const std::pair<const char*, const std::vector<Layout_Node>*> lists[] = {
        {"level_1", &layout.level_1}, {"level_2", &layout.level_2}, {"stage", &layout.stage}};
    for (const auto& [list_name, nodes] : lists) {
        if (nodes->empty()) problems.push_back(std::string(list_name) + ": no waypoint");
        for (const auto& n : *nodes)
            if (!ids.insert(n.id).second) problems.push_back(std::string(list_name) + "/" + n.id + ": id used twice");
    }
    auto find = [&](const std::string& id) -> const Layout_Node* {
        for (const auto& [list_name, nodes] : lists)
            for (const auto& n : *nodes)
                if (n.id == id) return &n;
        return nullptr;
    };
    for (const auto& [list_name, nodes] : lists)
        for (const auto& n : *nodes) {
            const std::string where = std::string(list_name) + "/" + n.id;
            if (n.neabaor_node.empty()) problems.push_back(where + ": waypoint with no neighbour");
            // other must be known to exist before its position is read, so the missing-node test
            // comes before the sight test.
            for (const auto& link : n.neabaor_node) {
                const Layout_Node* other = find(link);
                if (link == n.id) problems.push_back(where + ": linked to itself");
                else if (!other) problems.push_back(where + ": link to missing node " + link);
                else if (!Layout_Sight_Clear(layout.Obstacle, n.position, other->position))
                    problems.push_back(where + ": link to " + link + " runs through an obstacle");
            }
        }
    // Cats step between the decks' nearest waypoints and the staircase's ends.
    auto check_joint = [&](const std::vector<Layout_Node>& deck, const Layout_Node& end, const char* which) {
        const Layout_Node* near = nearest(deck, end.position);
        if (near && !Layout_Sight_Clear(layout.Obstacle, near->position, end.position))
            problems.push_back(std::string("stage: ") + which + " end is hidden from its deck's nearest waypoint " + near->id);
    };
    // front and back need at least one node; a staircase of a single node serves as both ends.
    if (!layout.stage.empty()) {
        check_joint(layout.level_1, layout.stage.front(), "first");
        check_joint(layout.level_2, layout.stage.back(), "last");
    }
    check_connected(layout, problems);
    if (layout.level_trigger.empty()) problems.push_back("level_trigger: no zone");
    if (layout.Mask_Trigger.empty()) problems.push_back("Mask_Trigger: no zone");
    // Goes through the kinds rather than the entries, so that a kind without a bay is noticed.
    for (int kind = 0; kind < Room_name_count; ++kind) {
        const auto name = static_cast<Room_name>(kind);
        const Layout_Room* room = layout.room(name);
        const std::string where = std::string("Rooms/") + enum_name(name);
        if (!room) {
            problems.push_back(where + ": no bay");
            continue;
        }
        if (room->Level != 1 && room->Level != 2) problems.push_back(where + ": deck must be 1 or 2");
        const auto& nodes = deck_nodes(layout, room->Level);
        if (!sees_nearest(layout, nodes, room->inter_Point)) problems.push_back(where + ": inter_Point does not see its nearest waypoint");
        if (!sees_nearest(layout, nodes, room->Work_Point)) problems.push_back(where + ": Work_Point does not see its nearest waypoint");
    }
    if (!sees_nearest(layout, deck_nodes(layout, layout.Ship_door_level), layout.Ship_door))
        problems.push_back("Ship_door: does not see its nearest waypoint");
    return problems;
}
