/*
 * Loads the ship layout from a JSON file with nlohmann/json and hands it out only when nothing was
 * wrong. Load_Ship_Layout builds the asset path and calls Load_Ship_Layout_File, which parses the
 * text and lets Reader fill the layout field by field. The structural check then runs only on a
 * layout whose fields were all read. Problems are appended to the caller's list, which is not
 * cleared and may already hold lines from elsewhere.
 */
#include "data/Ship_Layout_Table.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace {

using nlohmann::json;
using platform::Vec2;
using platform::Vec3;

// Collects problems instead of throwing, so one run reports every bad field.
struct Reader {
    std::string file;
    // A reference to the caller's list, which must outlive the Reader.
    std::vector<std::string>& problems;

    void fail(const std::string& where, const std::string& what) { problems.push_back(file + ": " + where + ": " + what); }

    float number(const json& j, const std::string& where, const char* key) {
        // Indexing a const json with a key it lacks is not allowed, so contains has to come before
        // j[key]. The 0 returned after a failure only lets reading go on; the recorded problem
        // keeps the layout from being returned.
        if (!j.is_object() || !j.contains(key) || !j[key].is_number()) {
            fail(where + "." + key, "missing or not a number");
            return 0;
        }
        return j[key].get<float>();
    }
    int integer(const json& j, const std::string& where, const char* key) {
        // A value written as 2.0 is refused, since the parser stores it as a floating-point
        // number.
        if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) {
            fail(where + "." + key, "missing or not an integer");
            return 0;
        }
        return j[key].get<int>();
    }
    std::string text(const json& j, const std::string& where, const char* key) {
        if (!j.is_object() || !j.contains(key) || !j[key].is_string()) {
            fail(where + "." + key, "missing or not a text");
            return {};
        }
        return j[key].get<std::string>();
    }
    const json& list(const json& j, const char* key) {
        // Static, so that the returned reference stays valid after the call; callers then loop
        // over it zero times.
        static const json empty = json::array();
        if (!j.contains(key) || !j[key].is_array()) {
            fail(key, "missing or not a list");
            return empty;
        }
        return j[key];
    }
    // Both axes are read even if the first fails, so a point without x and y gives two lines, x
    // first.
    Vec3 point(const json& j, const std::string& where) { return {number(j, where, "x"), number(j, where, "y"), 0}; }
    Vec2 size(const json& j, const std::string& where) {
        const Vec2 s{number(j, where, "w"), number(j, where, "h")};
        // A width or height that could not be read comes back as 0, so it brings this line as
        // well.
        if (s.x <= 0 || s.y <= 0) fail(where, "width and height must be above 0");
        return s;
    }

    std::vector<Layout_Node> nodes(const json& doc, const char* key) {
        std::vector<Layout_Node> out;
        const json& entries = list(doc, key);
        for (size_t i = 0; i < entries.size(); ++i) {
            // Positions count from 0: the second waypoint of level_1 is named level_1[1].
            const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
            Layout_Node n;
            n.id = text(entries[i], where, "id");
            n.position = point(entries[i], where);
            // contains is false for an entry that is not an object, so such an entry ends in the
            // else branch instead of being indexed.
            if (entries[i].contains("neabaor_node") && entries[i]["neabaor_node"].is_array()) {
                for (const auto& link : entries[i]["neabaor_node"])
                    if (link.is_string()) n.neabaor_node.push_back(link.get<std::string>());
                    else fail(where + ".neabaor_node", "link is not a text");
            } else {
                fail(where + ".neabaor_node", "missing or not a list");
            }
            out.push_back(std::move(n));
        }
        return out;
    }
};

// Tries the kinds in the order of their values. out is left untouched when none matches, so the
// room keeps its default kind.
bool room_from_name(const std::string& text, Room_name& out) {
    for (int v = 0; v < Room_name_count; ++v)
        if (text == enum_name(static_cast<Room_name>(v))) {
            out = static_cast<Room_name>(v);
            return true;
        }
    return false;
}

}  // namespace

std::optional<Ship_Layout> Load_Ship_Layout_File(const std::string& path, std::vector<std::string>& problems) {
    // Lines already in the list must not count against this file: with 2 on entry, the layout is
    // returned only if there are still 2 at the end.
    const size_t before = problems.size();
    const auto content = platform::read_file(path);
    if (!content) {
        problems.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text gives a discarded value that the
    // next test catches.
    const json doc = json::parse(*content, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back(path + ": not a JSON object");
        return std::nullopt;
    }
    Reader in{path, problems};
    Ship_Layout layout;
    if (doc.contains("Ship_door")) {
        layout.Ship_door = in.point(doc["Ship_door"], "Ship_door");
        layout.Ship_door_level = in.integer(doc["Ship_door"], "Ship_door", "Level");
    } else {
        in.fail("Ship_door", "missing");
    }
    const json& obstacles = in.list(doc, "Obstacle");
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const std::string where = "Obstacle[" + std::to_string(i) + "]";
        Layout_Box box;
        box.name = in.text(obstacles[i], where, "name");
        // point returns a Vec3 while boxes are flat, so only x and y are carried over.
        const Vec3 c = in.point(obstacles[i], where);
        box.center = {c.x, c.y};
        box.size = in.size(obstacles[i], where);
        layout.Obstacle.push_back(std::move(box));
    }
    layout.level_1 = in.nodes(doc, "level_1");
    layout.level_2 = in.nodes(doc, "level_2");
    layout.stage = in.nodes(doc, "stage");
    const json& triggers = in.list(doc, "level_trigger");
    for (size_t i = 0; i < triggers.size(); ++i) {
        const std::string where = "level_trigger[" + std::to_string(i) + "]";
        Layout_Trigger t;
        t.level = in.integer(triggers[i], where, "level");
        if (t.level != 1 && t.level != 2 && t.level != -1) in.fail(where + ".level", "must be 1, 2 or -1");
        const Vec3 c = in.point(triggers[i], where);
        t.center = {c.x, c.y};
        t.size = in.size(triggers[i], where);
        layout.level_trigger.push_back(t);
    }
    const json& rooms = in.list(doc, "Rooms");
    for (size_t i = 0; i < rooms.size(); ++i) {
        const std::string where = "Rooms[" + std::to_string(i) + "]";
        Layout_Room room;
        if (!room_from_name(in.text(rooms[i], where, "room"), room.room)) in.fail(where + ".room", "not a room kind");
        room.Level = in.integer(rooms[i], where, "Level");
        const Vec3 c = in.point(rooms[i], where);
        room.center = {c.x, c.y};
        room.size = in.size(rooms[i], where);
        // The key is tested first because doc, and so each room entry, is const and must not be
        // indexed by a missing key.
        if (rooms[i].contains("inter_Point")) room.inter_Point = in.point(rooms[i]["inter_Point"], where + ".inter_Point");
        else in.fail(where + ".inter_Point", "missing");
        if (rooms[i].contains("Work_Point")) room.Work_Point = in.point(rooms[i]["Work_Point"], where + ".Work_Point");
        else in.fail(where + ".Work_Point", "missing");
        layout.Rooms.push_back(room);
    }
    if (problems.size() != before) return std::nullopt;
    return layout;
}

std::optional<Ship_Layout> Load_Ship_Layout(std::vector<std::string>& problems) {
    // The resource name already holds the folder, so the path ends in "/Data/Ship_Layout.json".
    const std::string path = std::string(STARCATS_ASSET_DIR) + "/" + Ship_Layout_resource + ".json";
    auto layout = Load_Ship_Layout_File(path, problems);
    if (!layout) return std::nullopt;
    // Coming after the field checks, these faults cannot be mere echoes of unread fields. They do
    // not name the file, so the path is put in front below.
    auto faults = Check_Ship_Layout(*layout);
    if (faults.empty()) return layout;
    for (auto& f : faults) problems.push_back(path + ": " + f);
    return std::nullopt;
}
