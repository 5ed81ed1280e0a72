/*
 * Fills a Ship_Layout list by list and reports bad fields on the node they belong to while reading
 * on. Boxes, waypoints, deck zones and rooms each go through for_each_row and are appended even
 * when a field was faulty. Check_Ship_Layout has to come last, since it compares entries of
 * different lists with one another.
 */
#include "data/Ship_Layout_Reader.h"

#include "data/Table_Loader.h"

namespace {

using platform::Vec2;

Vec2 size_of(const Json_Reader& row) {
    Vec2 size;
    const Json_Reader w = row.child("w"), h = row.child("h");
    w.read_required(size.x);
    h.read_required(size.y);
    // Each value travels with its reader, so a problem lands on w or h itself. The negated
    // comparison also refuses NaN, and the else keeps one bad size from being reported twice.
    for (const auto& [field, value] : {std::pair{&w, size.x}, std::pair{&h, size.y}}) {
        if (!(value > 0)) field->problem("must be above 0");
        else check_between(*field, value, 0.0f, table_limit::max_layout_size);
    }
    return size;
}

// Far-off places would overflow the conversions to pixels and grid cells.
void check_place(const Json_Reader& row, float x, float y) {
    // The limit applies on both sides of the origin: places may be negative, sizes may not.
    const float limit = table_limit::max_layout_size;
    check_between(row.child("x"), x, -limit, limit);
    check_between(row.child("y"), y, -limit, limit);
}

void read_nodes(const Json_Reader& root, const char* key, std::vector<Layout_Node>& into) {
    // The label only serves to name the row, so a missing id gives an empty label here and is left
    // for read_required to deal with.
    const auto label = [](const Json_Reader& element) { return element.child("id").peek_string().value_or(""); };
    for_each_row(root.child(key), std::string(key) + " ", label, [&](const Json_Reader& row, size_t) {
        Layout_Node n;
        row.child("id").read_required(n.id);
        row.child("x").read_required(n.position.x);
        row.child("y").read_required(n.position.y);
        row.child("neabaor_node").read_required(n.neabaor_node);
        check_place(row, n.position.x, n.position.y);
        into.push_back(std::move(n));
    });
}

}  // namespace

void read_table(const Json_Reader& root, Ship_Layout& table) {
    // Stopping here also keeps the layout check from listing the faults of an empty layout.
    if (!root.expect_object()) return;
    const Json_Reader walk = root.child("walk_height");
    if (walk.read_required(table.walk_height) && table.walk_height < 0) walk.problem("must not be negative");
    const Json_Reader door = root.child("Ship_door");
    door.read_required(table.Ship_door);
    // The deck stands inside the Ship_door object, beside the coordinates.
    door.child("Level").read_required(table.Ship_door_level);

    const auto name_label = [](const Json_Reader& element) { return element.child("name").peek_string().value_or(""); };
    auto read_boxes = [&](const char* key, std::vector<Layout_Box>& into) {
        for_each_row(root.child(key), std::string(key) + " ", name_label, [&](const Json_Reader& row, size_t) {
            Layout_Box box;
            row.child("name").read_required(box.name);
            // The row itself is read as the centre: its x and y stand beside name, w and h, and
            // check_place looks at the same two keys.
            row.read(box.center);
            check_place(row, box.center.x, box.center.y);
            box.size = size_of(row);
            into.push_back(std::move(box));
        });
    };
    read_boxes("Obstacle", table.Obstacle);
    read_boxes("Mask_Trigger", table.Mask_Trigger);
    read_nodes(root, "level_1", table.level_1);
    read_nodes(root, "level_2", table.level_2);
    read_nodes(root, "stage", table.stage);
    for_each_row(root.child("level_trigger"), "level_trigger ", [](const Json_Reader&) { return std::string(); },
                 [&](const Json_Reader& row, size_t) {
                     Layout_Trigger zone;
                     const Json_Reader level = row.child("level");
                     if (level.read_required(zone.level) && zone.level != 1 && zone.level != 2 && zone.level != -1)
                         level.problem("must be 1, 2 or -1");
                     row.read(zone.center);
                     check_place(row, zone.center.x, zone.center.y);
                     zone.size = size_of(row);
                     table.level_trigger.push_back(zone);
                 });
    for_each_row(root.child("Rooms"), "Rooms ", name_label, [&](const Json_Reader& row, size_t) {
        Layout_Room room;
        const Json_Reader kind = row.child("room");
        std::string name;
        // The chain runs in order: the name is read only once the kind is known, and compared only
        // once it was read. The name is not stored in the room, so this test is what keeps it in
        // step with the kind.
        if (kind.read_required(room.room) && row.child("name").read_required(name) && name != enum_name(room.room))
            row.child("name").problem(std::string("must be the room kind's name ") + enum_name(room.room));
        row.child("Level").read_required(room.Level);
        row.read(room.center);
        check_place(row, room.center.x, room.center.y);
        room.size = size_of(row);
        row.child("inter_Point").read_required(room.inter_Point);
        row.child("Work_Point").read_required(room.Work_Point);
        table.Rooms.push_back(room);
    });
    // These faults go to the root, as their text already names the list and entry. The check runs
    // even after bad fields, so one of them can bring further faults here.
    for (const std::string& fault : Check_Ship_Layout(table)) root.problem(fault);
}
