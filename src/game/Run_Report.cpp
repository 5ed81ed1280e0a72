/*
 * Builds the JSON text that sums up a run, from the live managers and from what the recorder
 * collected. Small helpers each turn one cat, room, battle or event into a JSON value, and
 * make_run_report joins them under fixed keys. The managers are read at the moment of the call, so
 * the colony must still exist for its state to appear; a missing manager gives an empty or default
 * value, or leaves its key out. The ordered JSON type keeps the keys in the order they are added.
 */
#include "game/Run_Report.h"

#include <nlohmann/json.hpp>

#include "battle/Battale_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "core/ArchiveData_manager.h"
#include "events/Stone_Room.h"
#include "events/event_manager.h"
#include "game/Cat_Activity.h"
#include "game/Chaos_Player.h"
#include "game/Game_Manager.h"
#include "game/Run_Recorder.h"
#include "game/Teach_play_panel.h"
#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"
#include "starmap/Command_Room.h"
#include "starmap/Map_Manager.h"
#include "platform/engine.h"

namespace {

using Json = nlohmann::ordered_json;

Json cat_entry(const Cat_Control& cat) {
    // Starting from an explicit array makes a cat without genes come out as [] and not as null.
    // The other lists here begin the same way.
    Json genes = Json::array();
    for (const Gene_Data& gene : cat.gene_Datas) genes.push_back(enum_name(gene.gene_name));
    const Cat_Activity activity = Describe_Cat(cat);
    Json idle_reason = idle_reason_key(activity.reason);
    // A cat waiting for a material gets the reason key, a colon and the material's name in one
    // string; otherwise the bare key stands.
    if (activity.waiting_for != Material_type::Null)
        idle_reason = std::string(idle_reason_key(activity.reason)) + ":" + enum_name(activity.waiting_for);
    return {{"name", cat.Data.Get_Cat_Name()},
            {"level", cat.Data.Cur_lv},
            {"experience", cat.Data.Cur_Exp},
            {"power", cat.power},
            {"state", enum_name(cat.Cur_State)},
            {"doing", activity.doing_key},
            {"idle_reason", idle_reason},
            {"deck", cat.Cur_level_number},
            {"genes", genes},
            {"remaining_life", cat.Data.Get_Add_life()},
            {"infected", cat.Had_Virus},
            {"buffs", cat.buff_name},
            {"speed_multiplier", cat.Data.speed_Base.Base_mult}};
}

// Units of the same kind with different codes (eggs, bodies) add up under the kind's name.
Json stock_entry(const Storage_Manager& storage) {
    Json stock = Json::object();
    for (const auto& [item, count] : storage.Had_Material_Count) {
        const char* name = enum_name(item.material_Type);
        // value gives 0 for a name not yet present, so two codes of one kind with a count of 1
        // each end up as 2. It returns the type of its default, which is why that is written as
        // int64_t.
        stock[name] = stock.value(name, int64_t{0}) + count;  // 64 bits: many kinds near the bound still add up
    }
    return stock;
}

Json room_entry(const Room_Base& room) {
    return {{"kind", enum_name(room.rom_name)},
            {"level", room.Room_Level},
            {"state", enum_name(room.Cur_Room_state)},
            {"workers", room.Worker_Count()}};
}

// The library reads a brace list of pairs that each begin with a string as an object; the entries
// in the other helpers get their keys the same way.
Json point_entry(platform::Vec2 point) { return {{"x", point.x}, {"y", point.y}}; }

// Our ship, its fuel, and every ship on the map with where it is and what it does.
Json star_map_entry(const Map_Manager& map) {
    Json ships = Json::array();
    // A ship without Data still gets an entry, with id 0 and an empty kind, so the report has as
    // many ships as the map's list.
    for (const auto& ship : map.Ship_list)
        ships.push_back({{"ship_id", ship->Data ? ship->Data->Ship_Id : 0},
                         {"kind", ship->Data ? enum_name(ship->Data->Ship_type) : ""},
                         {"state", enum_name(ship->Cur_state)},
                         {"point", point_entry(ship->Cur_point)}});
    // Fuel is kept by the bridge room and not by the map, hence the lookup. With no bridge it is
    // reported as 0.
    const Room_Manager* rooms = Room_Manager::Instance();
    const Command_Room* bridge = rooms ? rooms->Get_Room<Command_Room>(Room_name::指挥室) : nullptr;
    return {{"position", point_entry(map.Cur_point)},
            {"fuel", bridge ? bridge->Cur_Oil_Value : 0.0f},
            {"ships", ships}};
}

// The tour: not built for this run, finished in an earlier one, or how it went.
Json tutorial_entry(const Game_Manager& game) {
    const Teach_play_panel* tour = game.scene().find<Teach_play_panel>();
    if (!tour) return "not shown";
    // Whether the tour was started must be asked first: if it was not, the game's complite_teacher
    // flag decides between the two plain strings. A started tour gives an object instead, with the
    // current index or the final step count, so a reader of the report has to accept both forms.
    if (!tour->Was_Started()) return game.complite_teacher ? "done before" : "not shown";
    if (!tour->Is_Finished()) return {{"state", "showing"}, {"step", tour->Cur_index}};
    return {{"state", "completed"}, {"steps", tour->Steps_Shown()}, {"clock", tour->End_clock()}};
}

// Deaths and births are separate types with the same two fields, and this serves both.
template <class Event>
Json timed_names(const std::vector<Event>& events) {
    Json out = Json::array();
    for (const auto& e : events) out.push_back({{"name", e.name}, {"game_time", e.game_time}});
    return out;
}

Json battle_experience(const Battle_Record& battle) {
    Json out = Json::array();
    for (const auto& [cat, experience] : battle.experience) out.push_back({{"cat", cat}, {"experience", experience}});
    return out;
}

Json battle_projectiles(const Battle_Record& battle) {
    Json out = Json::object();
    // The index doubles as the enum value, so the kinds must run from 0 without gaps. A kind that
    // was not fired is still listed, with its counts at 0.
    for (int i = 0; i < Projectile_Kind_count; ++i) {
        const Projectile_Count& n = battle.projectiles[static_cast<size_t>(i)];
        out[enum_name(static_cast<Projectile_Kind>(i))] = {
            {"launched", n.launched}, {"landed", n.landed}, {"expired", n.expired}};
    }
    return out;
}

// Enemies are written by name in the order recorded, and the two buff counts are nested under one
// key; the remaining values are taken from the record as they stand or through the helpers above.
Json battle_entry(const Battle_Record& battle) {
    Json enemies = Json::array();
    for (Enemy_Type kind : battle.enemies) enemies.push_back(enum_name(kind));
    return {{"ship_id", battle.ship_id},       {"troop", battle.troop},
            {"enemies", enemies},              {"entered_at", battle.entered_at},
            {"seconds", battle.seconds},       {"outcome", battle.outcome},
            {"reason", battle.reason},         {"cats_lost", battle.cats_lost},
            {"enemies_killed", battle.enemies_killed}, {"experience", battle_experience(battle)},
            {"bodies", battle.bodies},                 {"gene_eggs", battle.gene_eggs},
            {"precious_matter", battle.precious_matter}, {"items", battle.items},
            {"cans_thrown", battle.cans_thrown},
            {"bodies_stored", battle.bodies_stored},   {"skills", battle.skills},
            {"damage", battle.damage},
            {"buffs", {{"applied", battle.buffs_applied}, {"refused", battle.buffs_refused}}},
            {"projectiles", battle_projectiles(battle)}};
}

// An event still running when the report is made has its end written as null and keeps the outcome
// "running".
Json event_entries(const std::vector<Run_Event>& events) {
    Json out = Json::array();
    for (const Run_Event& e : events)
        out.push_back({{"kind", enum_name(e.kind)},
                       {"start", e.start},
                       {"end", e.end ? Json(*e.end) : Json(nullptr)},
                       {"outcome", e.outcome}});
    return out;
}

Json gap_left() {
    const event_manager* director = event_manager::Instance();
    // A missing director and a director with no gap to tell both end as null in the report.
    const std::optional<double> left = director ? director->Gap_Left() : std::nullopt;
    return left ? Json(*left) : Json(nullptr);
}

// The hole a lost meteor breach left, and the metal it still needs.
Json hull_entry() {
    const event_manager* director = event_manager::Instance();
    const Stone_Room* stone = director ? director->Stone() : nullptr;
    // The metal count is passed on just while the hole is open and the stone room exists;
    // otherwise it is 0, whatever number the room still holds.
    const bool hole = director && director->Holl_event;
    return {{"hole", hole}, {"metal_needed", hole && stone ? stone->Need_Materail_Count : 0}};
}

}  // namespace

// The recorder must exist, but chaos may be null, and then its three keys are absent.
std::string make_run_report(const Run_Recorder& recorder, const Chaos_Player* chaos) {
    Json report;
    const Game_Manager* game = Game_Manager::Instance();
    report["game_time"] = game ? game->Cur_Game_time : 0.0;
    Json cats = Json::array();
    if (game)
        for (const Cat_Control* cat : game->All_Cat) cats.push_back(cat_entry(*cat));
    report["cats"] = cats;
    const Storage_Manager* storage = Storage_Manager::Instance();
    report["stock"] = storage ? stock_entry(*storage) : Json::object();
    Json rooms = Json::array();
    if (const Room_Manager* registry = Room_Manager::Instance())
        for (const Room_Base* room : registry->all_room) rooms.push_back(room_entry(*room));
    report["rooms"] = rooms;
    // Without a map this key is left out altogether, while cats, rooms and battles appear as empty
    // arrays when there is nothing to list.
    if (const Map_Manager* map = Map_Manager::Instance()) report["star_map"] = star_map_entry(*map);
    report["tutorial"] = game ? tutorial_entry(*game) : Json("not shown");
    report["deaths"] = timed_names(recorder.deaths);
    report["births"] = timed_names(recorder.births);
    Json notices = Json::array();
    for (const Run_Notice& notice : recorder.notices)
        notices.push_back({{"text", notice.text}, {"game_time", notice.game_time}});
    report["notices"] = notices;
    Json battles = Json::array();
    const Battale_Manager* director = Battale_Manager::Instance();
    if (director)
        for (const Battle_Record& battle : director->History) battles.push_back(battle_entry(battle));
    report["battles"] = battles;
    // With no battle manager the phase reads as colony, the same as when no battle is under way.
    report["battle_phase"] = Battle_Phase_Name(director ? director->phase : Battle_Phase::colony);
    report["time_scale"] = game ? game->scene().engine().time_scale() : 1.0f;
    report["events"] = event_entries(recorder.events);
    report["next_event_after"] = gap_left();
    report["hull"] = hull_entry();
    if (const Map_Manager* map = Map_Manager::Instance()) report["ship_speed_multiplier"] = map->Mult_value;
    // The save is read before the recorder exists, so its problems come from the archive manager.
    Json errors = Json::array();
    // Start problems go in ahead of the recorder's lines, so the list follows the order in which
    // things happened.
    if (const ArchiveData_manager* archive = ArchiveData_manager::Instance())
        for (const std::string& line : archive->Start_Problems()) errors.push_back(line);
    for (const std::string& line : recorder.errors) errors.push_back(line);
    report["errors"] = errors;
    if (chaos) {
        report["chaos"] = chaos->counts;
        report["chaos_game_time"] = chaos->Played_Seconds();
        report["chaos_frames"] = chaos->Frames();
    }
    // Names and lines come from files and typing; a stray byte is replaced, never a lost report.
    return report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
