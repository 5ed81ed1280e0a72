/*
 * Builds the JSON report of a run from the live Game_Manager and the Run_Recorder. ordered_json
 * keeps keys in the order they are added, so reports list them alike from run to run.
 */
#include "core/Run_Report.h"

#include <nlohmann/json.hpp>

#include "colony/Cat_Control.h"
#include "core/Game_Manager.h"
#include "core/Run_Recorder.h"

namespace {

using Json = nlohmann::ordered_json;

Json cat_entry(const Cat_Control& cat) {
    // Starts as an array, since a default Json is null and a cat without genes would print null
    // instead of [].
    Json genes = Json::array();
    for (const Gene_Data& gene : cat.gene_Datas) genes.push_back(enum_name(gene.gene_name));
    return {{"name", cat.Data.Get_Cat_Name()},
            {"level", cat.Data.Cur_lv},
            {"experience", cat.Data.Cur_Exp},
            {"power", cat.power},
            {"state", enum_name(cat.Cur_State)},
            {"deck", cat.Cur_level_number},
            {"genes", genes},
            {"remaining_life", cat.Data.Get_Add_life()}};
}

template <class Event>
Json timed_names(const std::vector<Event>& events) {
    Json out = Json::array();
    for (const auto& e : events) out.push_back({{"name", e.name}, {"game_time", e.game_time}});
    return out;
}

}  // namespace

std::string make_run_report(const Run_Recorder& recorder) {
    Json report;
    // Without a Game_Manager the report still comes out, with time 0 and no cats.
    const Game_Manager* game = Game_Manager::Instance();
    report["game_time"] = game ? game->Cur_Game_time : 0.0f;
    Json cats = Json::array();
    if (game)
        for (const Cat_Control* cat : game->All_Cat) cats.push_back(cat_entry(*cat));
    report["cats"] = cats;
    report["stock"] = Json::object();
    report["rooms"] = Json::array();
    report["deaths"] = timed_names(recorder.deaths);
    report["births"] = timed_names(recorder.births);
    report["errors"] = recorder.errors;
    return report.dump(2) + "\n";
}
