/*
 * Checks the ship's layout data and the path search built on it. Layout tests break a copy of the
 * shipped layout, or write a faulty file, and look for the message each fault should give. Path
 * tests have make() build a Node_Manager from the shipped layout or a small hand-made one, ask it
 * for a path between two points with their decks, and check the points, that each leg can be
 * walked, and often that the search left nothing behind. Decks are 1 and 2, and -1 means the
 * staircase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "colony/Node_Manager.h"
#include "data/Ship_Layout_Reader.h"
#include "data/Table_Loader.h"
#include "support/Test_Folder.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using platform::Vec3;

// Matches a whole error line, unlike the has() helpers below, which accept a part of one.
bool saw(const Log_Capture& log, const std::string& line) {
    const auto errors = log.errors();
    return std::find(errors.begin(), errors.end(), line) != errors.end();
}

Layout_Node node(const char* id, float x, float y, std::vector<std::string> links) {
    return {id, {x, y, 0}, std::move(links)};
}

class NodeManagerTest : public ::testing::Test {
protected:
    // Without an argument the layout stays empty and Inite_Node_manager fills it in, which is why
    // tests can read m.layout afterwards. A given layout must be set before that call, since the
    // nodes are built there.
    Node_Manager& make(std::optional<Ship_Layout> layout = std::nullopt) {
        auto& m = engine.scene().create("Node_Manager").add<Node_Manager>();
        m.layout = std::move(layout);
        m.Inite_Node_manager();
        return m;
    }
    static std::vector<Vec3> positions(const std::vector<Node*>& nodes) {
        std::vector<Vec3> out;
        for (auto* n : nodes) out.push_back(n->position());
        return out;
    }
    // Every leg of a path must be walkable.
    static void expect_walkable(const Node_Manager& m, const std::vector<Vec3>& path) {
        for (size_t i = 1; i < path.size(); ++i)
            EXPECT_TRUE(m.Ray_Attach_node(path[i - 1], path[i])) << "leg " << i << " at (" << path[i].x << ", " << path[i].y << ")";
    }
    // A search leaves its marks on shared nodes. A leftover parent or list entry would leak into
    // the next search, so both lists must be empty and every parent null, on the staircase too.
    static void expect_clean(const Node_Manager& m) {
        EXPECT_TRUE(m.Open_List.empty());
        EXPECT_TRUE(m.Close_List.empty());
        for (const auto* list : {&m.level_1_node_list, &m.level_2_node_list, &m.stagePath})
            for (auto* n : *list) EXPECT_EQ(n->Cur_parent, nullptr);
    }
    platform::Engine engine;
    Log_Capture log;
    // Filled by Get_Load_path, and reused by later calls in the same test without being cleared in
    // between.
    std::vector<Vec3> path;
};

TEST_F(NodeManagerTest, ShippedLayoutLoadsAndPassesTheCheck) {
    const auto loaded = load_table<Ship_Layout>();
    ASSERT_TRUE(loaded.table) << ::testing::PrintToString(loaded.problems);
    EXPECT_EQ(loaded.table->room(Room_name::孵化室)->Level, 2);
    EXPECT_EQ(loaded.table->Ship_door_level, 1);
}

TEST_F(NodeManagerTest, CheckNamesEveryKindOfFault) {
    // Puts four separate faults into one copy, so the check has to go on after the first one it
    // finds.
    Ship_Layout layout = *load_table<Ship_Layout>().table;
    layout.level_1[0].neabaor_node.push_back("nowhere");
    layout.level_2[0].neabaor_node.clear();
    // Four thin walls, 0.4 away from the point on each side. Each is 1.0 long and so reaches 0.5
    // to both sides of its middle, past the neighbouring walls, which closes the corners.
    const Vec3 caged = layout.Rooms[0].inter_Point;
    for (auto [dx, dy, w, h] : {std::array{0.4f, 0.0f, 0.1f, 1.0f}, {-0.4f, 0.0f, 0.1f, 1.0f}, {0.0f, 0.4f, 1.0f, 0.1f}, {0.0f, -0.4f, 1.0f, 0.1f}})
        layout.Obstacle.push_back({"cage", {caged.x + dx, caged.y + dy}, {w, h}});
    std::erase_if(layout.Rooms, [](const Layout_Room& r) { return r.room == Room_name::陨石; });
    const auto faults = Check_Ship_Layout(layout);
    auto has = [&](const std::string& part) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("link to missing node nowhere"));
    EXPECT_TRUE(has("waypoint with no neighbour"));
    EXPECT_TRUE(has("inter_Point does not see its nearest waypoint"));
    EXPECT_TRUE(has("Rooms/陨石: no bay"));
}

// Faults that passed the check once and then flooded the log with thousands of lines.
TEST_F(NodeManagerTest, CheckRefusesSelfLinksIslandsAndMissingTriggers) {
    const Ship_Layout shipped = *load_table<Ship_Layout>().table;
    // The extra node takes the place of an existing deck 2 waypoint, so its position adds no fault
    // and only its links can be wrong.
    const Vec3 near_deck = shipped.level_2.front().position;
    // Each call starts again from the shipped layout, so the faults of one case don't show up in
    // the next.
    const auto faults_with = [&](Layout_Node extra, bool without_triggers) {
        Ship_Layout layout = shipped;
        if (without_triggers) layout.level_trigger.clear();
        layout.level_2.push_back(std::move(extra));
        return Check_Ship_Layout(layout);
    };
    const std::string start = shipped.level_1.front().id;
    const auto island = faults_with({"island", near_deck, {"island"}}, true);
    for (const std::string& line : {std::string("level_2/island: linked to itself"),
                                    "level_2/island: not connected both ways to level_1/" + start,
                                    std::string("level_trigger: no zone")})
        EXPECT_NE(std::find(island.begin(), island.end(), line), island.end()) << line << ::testing::PrintToString(island);
    // The exact count matters: it fails if one cause is reported again for other nodes.
    EXPECT_EQ(island.size(), 3u) << ::testing::PrintToString(island);

    // A one-way link leads onto the deck, but nothing leads back to it.
    const auto spur = faults_with({"spur", near_deck, {shipped.level_2.front().id}}, false);
    // The spur can reach the deck, so a search from the spur alone would find nothing wrong. The
    // check has to follow links in both directions.
    EXPECT_EQ(spur, std::vector<std::string>{"level_2/spur: not connected both ways to level_1/" + start});
}

TEST_F(NodeManagerTest, LoaderReportsFileRowAndField) {
    Temp_Folder assets;
    std::filesystem::create_directories(assets.path / "Data");
    // Each row breaks a rule of its own: a width below 0, coordinates beyond the limit, text in
    // place of a number, and a room whose name doesn't belong to its number.
    write_text(assets.file("Data/Ship_Layout.json"), R"({"Ship_door":{"x":0,"y":0,"Level":1},
        "Obstacle":[{"name":"a","x":0,"y":0,"w":-1,"h":1},{"name":"b","x":1e30,"y":0,"w":1,"h":1e30}],
        "level_1":[{"id":"a","x":"left","y":0,"neabaor_node":[]}],"level_2":[],"stage":[],"level_trigger":[],
        "Rooms":[{"room":4,"name":"厨房","Level":1,"x":0,"y":0,"w":1,"h":1,"inter_Point":{"x":0,"y":0},"Work_Point":{"x":0,"y":0}}]})");
    set_asset_dir(assets.path.string());
    const auto loaded = load_table<Ship_Layout>();
    // Set back before the checks, as the setting would otherwise outlast the temporary folder and
    // reach later tests.
    set_asset_dir("");
    // One bad field is enough to withhold the whole table, yet all the problems come back
    // together.
    EXPECT_FALSE(loaded.table);
    auto has = [&](const std::string& part) {
        return std::any_of(loaded.problems.begin(), loaded.problems.end(),
                           [&](const std::string& f) { return f.find(part) != std::string::npos; });
    };
    // Rows are counted from 1 in messages, and the row's own name follows in brackets.
    EXPECT_TRUE(has("Ship_Layout.json: Obstacle row 1 (a): w: must be above 0")) << ::testing::PrintToString(loaded.problems);
    EXPECT_TRUE(has("Ship_Layout.json: level_1 row 1 (a): x:"));
    EXPECT_TRUE(has("Ship_Layout.json: Obstacle row 2 (b): x: must be between -1000 and 1000"));
    EXPECT_TRUE(has("Ship_Layout.json: Obstacle row 2 (b): h: must be between 0 and 1000"));
    EXPECT_TRUE(has("Rooms row 1 (厨房): name: must be the room kind's name 休息室"));
    // The message is of the layout check's kind, so links are looked at even when fields of the
    // same row failed to read.
    EXPECT_TRUE(has("level_1/a: waypoint with no neighbour"));
}

TEST_F(NodeManagerTest, PlainViewOnOneDeckIsAStraightLine) {
    auto& m = make();
    const Vec3 a = m.layout->room(Room_name::仓库)->inter_Point;
    const Vec3 b = m.layout->room(Room_name::指挥室)->Work_Point;
    ASSERT_TRUE(m.Get_Load_path(a, b, 1, 1, path));
    // With a clear view the path is just start and target, and no waypoint is put in between.
    EXPECT_EQ(path, (std::vector<Vec3>{a, b}));
    expect_clean(m);
}

TEST_F(NodeManagerTest, UpAndDownTheStaircaseInOrder) {
    auto& m = make();
    const Vec3 low = m.layout->room(Room_name::仓库)->inter_Point;
    const Vec3 high = m.layout->room(Room_name::孵化室)->inter_Point;
    ASSERT_TRUE(m.Get_Load_path(low, high, 1, 2, path));
    auto stairs = positions(m.stagePath);
    // Gives the index of a point, or path.size() if it is missing. That is why the assertion below
    // comes before the index is used.
    auto at = [&](Vec3 p) { return std::find(path.begin(), path.end(), p) - path.begin(); };
    const auto first_stair = at(stairs.front());
    ASSERT_LT(first_stair, static_cast<long>(path.size()));
    // The staircase is entered from the deck 1 node beside its foot and left through the deck 2
    // node beside its top. In between, all stairs must follow one another without a gap.
    EXPECT_EQ(path[static_cast<size_t>(first_stair) - 1], m.stage_start_near_node->position());
    EXPECT_TRUE(std::equal(stairs.begin(), stairs.end(), path.begin() + first_stair));
    EXPECT_EQ(path[static_cast<size_t>(first_stair) + stairs.size()], m.stage_end_near_node->position());
    EXPECT_EQ(path.front(), low);
    EXPECT_EQ(path.back(), high);
    expect_walkable(m, path);
    expect_clean(m);

    ASSERT_TRUE(m.Get_Load_path(high, low, 2, 1, path));
    std::reverse(stairs.begin(), stairs.end());
    EXPECT_TRUE(std::search(path.begin(), path.end(), stairs.begin(), stairs.end()) != path.end())
        << "going down passes the staircase last to first";
    expect_walkable(m, path);
}

TEST_F(NodeManagerTest, EveryBayReachesEveryOther) {
    auto& m = make();
    // Covers each ordered pair of bays, a bay with itself included, and for each both the entrance
    // and the work point. The leftovers are checked once at the end, after all searches have
    // shared the same nodes.
    for (const auto& from : m.layout->Rooms)
        for (const auto& to : m.layout->Rooms)
            for (Vec3 target : {to.inter_Point, to.Work_Point}) {
                ASSERT_TRUE(m.Get_Load_path(from.inter_Point, target, from.Level, to.Level, path))
                    << enum_name(from.room) << " -> " << enum_name(to.room);
                expect_walkable(m, path);
            }
    expect_clean(m);
}

TEST_F(NodeManagerTest, FromTheStaircase) {
    auto& m = make();
    // The third stair, a start with a flight on both sides, so the search must be able to leave
    // the staircase up or down.
    const Vec3 mid = m.stagePath[2]->position();
    for (int deck : {1, 2}) {
        const Vec3 goal = m.layout->room(deck == 1 ? Room_name::资源转换 : Room_name::实验室)->Work_Point;
        ASSERT_TRUE(m.Get_Load_path(mid, goal, -1, deck, path)) << deck;
        expect_walkable(m, path);
    }
    // The reverse case: here the target is on the staircase, so -1 is given as its deck.
    ASSERT_TRUE(m.Get_Load_path(m.layout->Ship_door, mid, 1, -1, path));
    expect_walkable(m, path);
}

TEST_F(NodeManagerTest, DeckZeroIsTakenAsDeckOne) {
    auto& m = make();
    const Vec3 a = m.layout->Ship_door;
    // Deck 0 still yields a path, but an error has to appear in the log.
    ASSERT_TRUE(m.Get_Load_path(a, m.layout->room(Room_name::仓库)->inter_Point, 0, 1, path));
    EXPECT_TRUE(saw(log, "路径终点的层级为0"));
}

// A walled-off cage on deck 2, whose far half is also cut off from its near half.
Ship_Layout fixture() {
    Ship_Layout l;
    // The cage closes in the point (0, 5). The slab fills y -0.5 to 0.5 between the decks, and the
    // cut stands at x 6 from y 1 to 9.
    l.Obstacle = {{"cage_top", {0, 6}, {2, 0.2f}},  {"cage_bottom", {0, 4}, {2, 0.2f}}, {"cage_left", {-1, 5}, {0.2f, 2}},
                  {"cage_right", {1, 5}, {0.2f, 2}}, {"slab", {0, 0}, {40, 1}},  {"cut", {6, 5}, {0.2f, 8}}};
    l.level_1 = {node("a0", -6, -2, {"a1"}), node("a1", -3, -2, {"a0", "a2"}), node("a2", 0, -2, {"a1", "a3"}),
                 node("a3", 3, -2, {"a2"})};
    // Two pairs without a link between them: b0 and b1 lie left of the cut, b2 and b3 right of it.
    l.level_2 = {node("b0", -6, 3, {"b1"}), node("b1", -3, 3, {"b0"}), node("b2", 9, 3, {"b3"}), node("b3", 12, 3, {"b2"})};
    l.stage = {node("s0", -8, -2, {"s1"}), node("s1", -8, 3, {"s0"})};
    return l;
}

TEST_F(NodeManagerTest, NoVisibleEntryMeansNoPath) {
    auto& m = make(fixture());
    // The start is inside the cage, where no waypoint can be seen, so the search has no node to
    // begin from and must fail with an empty path.
    EXPECT_FALSE(m.Get_Load_path({0, 5, 0}, {-3, 3, 0}, 2, 2, path));
    EXPECT_TRUE(path.empty());
    expect_clean(m);
}

TEST_F(NodeManagerTest, UnreachableTargetEmptiesTheOpenList) {
    auto& m = make(fixture());
    // b2/b3 are cut off from b0/b1; the target's nearest node is b3.
    EXPECT_FALSE(m.Get_Load_path({-6, 3.5f, 0}, {12, 3.5f, 0}, 2, 2, path));
    // The direct line at y 3.5 runs into the cut at x 6, so the search has to use nodes. It has
    // only b0 and b1 to work through, and the message shows that it ended by running out of
    // candidates.
    EXPECT_TRUE(saw(log, "open_list==0"));
    expect_clean(m);
}

TEST_F(NodeManagerTest, EqualCostKeepsTheEarlierCandidate) {
    Ship_Layout l;
    // Blocks the straight line from (-2, 0) to (2, 0), as it reaches from y -2 to 2. The nodes at
    // y 3 and -3 see past its ends.
    l.Obstacle = {{"wall", {0, 0}, {0.2f, 4}}};
    // Two entry nodes mirrored about the line from P to T: equal cost, the first listed wins.
    l.level_1 = {node("up", 0, 3, {"down", "end"}), node("down", 0, -3, {"up", "end"}), node("end", 2, 0, {"up", "down"})};
    l.level_2 = {node("x", 0, 10, {"y"}), node("y", 1, 10, {"x"})};
    l.stage = {node("s", 5, 5, {"t"}), node("t", 5, 6, {"s"})};
    auto& m = make(l);
    ASSERT_TRUE(m.Get_Load_path({-2, 0, 0}, {2, 0, 0}, 1, 1, path));
    // Start, up, end and target: the last two share the spot (2, 0) and both stay in the path.
    // Either way round costs twice the root of 13, about 7.2.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[1], (Vec3{0, 3, 0}));
}

TEST_F(NodeManagerTest, NearestAndRandomNeighbour) {
    auto& m = make();
    const Vec3 door = m.layout->Ship_door;
    Node* near = m.Get_Near_Node(door, 1);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near, m.level_1_node_list.front());
    // A deck that doesn't exist gives null and not some nearest node, so callers must check the
    // result.
    EXPECT_EQ(m.Get_Near_Node(door, 3), nullptr);
    EXPECT_EQ(m.Get_Near_Node(door, -1), m.stage_start_near_node);
    // The pick is random, so it is drawn 20 times. Each must be linked to the node nearest the
    // door; being close by is not enough.
    for (int i = 0; i < 20; ++i) {
        Node* pick = m.Get_random_nearboar(door, 1);
        ASSERT_NE(pick, nullptr);
        EXPECT_NE(std::find(near->neabaor_node.begin(), near->neabaor_node.end(), pick), near->neabaor_node.end());
    }
}

}  // namespace
