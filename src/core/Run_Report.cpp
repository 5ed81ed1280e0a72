#include "core/Run_Report.h"

#include <nlohmann/json.hpp>

#include "core/Game_Manager.h"
#include "core/Run_Recorder.h"

std::string make_run_report(const Run_Recorder& recorder) {
    nlohmann::ordered_json report;
    const Game_Manager* game = Game_Manager::Instance();
    report["game_time"] = game ? game->Cur_Game_time : 0.0f;
    report["cats"] = nlohmann::ordered_json::array();
    report["stock"] = nlohmann::ordered_json::object();
    report["rooms"] = nlohmann::ordered_json::array();
    auto deaths = nlohmann::ordered_json::array();
    for (const auto& d : recorder.deaths) deaths.push_back({{"name", d.name}, {"game_time", d.game_time}});
    report["deaths"] = deaths;
    report["births"] = recorder.births;
    report["errors"] = recorder.errors;
    return report.dump(2) + "\n";
}
