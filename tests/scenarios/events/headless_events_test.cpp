// --event on the command line: the chosen event comes first, plays alone, ends and
// is undone, as the run's report tells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Test_Folder.h"

namespace {

using Json = nlohmann::json;

// Runs the built game headless as a separate process with a chosen event and judges it by the JSON
// report it writes. The helper uses a fixed seed and a data folder of its own, so runs repeat and
// do not see each other's saves. It checks the exit status and then parses the report, so a run
// that wrote none fails there. The tests compare the report's events, cats, ships and hull with
// each other.
Json run_with_event(const Temp_Folder& folder, const std::string& kind, const std::string& how = "--autoplay --minutes 5") {
    const std::string report = folder.file("report.json");
    const std::string command = std::string(STARCATS_BINARY) + " --headless " + how + " --seed 2 --event " + kind +
                                " --data-dir " + folder.file("data") + " --report " + report + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return Json::parse(read_text(report));
}

TEST(HeadlessEventTest, EachChosenEventComesFirstEndsAloneAndIsUndone) {
    // The meteor is missing here because it ends as won or lost, not as ended, and has its own
    // test below.
    for (const char* kind : {"外星瘟疫", "星际急送", "菜物大丰收", "电磁干扰", "万物复苏的时节", "干劲来了"}) {
        SCOPED_TRACE(kind);
        Temp_Folder folder;
        const Json report = run_with_event(folder, kind);
        ASSERT_EQ(report["events"].size(), 1u) << "no other event is drawn";
        const Json& event = report["events"][0];
        EXPECT_EQ(event["kind"], kind);
        EXPECT_EQ(event["outcome"], "ended");
        EXPECT_LT(event["start"].get<double>(), 0.1);
        // Null means that no further event is due, which bears out that the chosen one plays
        // alone.
        EXPECT_TRUE(report["next_event_after"].is_null());
        EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump();
        const bool drive = std::string(kind) == "干劲来了";
        for (const Json& cat : report["cats"]) {
            SCOPED_TRACE(cat["name"].get<std::string>());
            EXPECT_FALSE(cat["infected"].get<bool>() && cat["state"] != "Sleep") << "a cat in sight is tapped well";
            if (!drive) EXPECT_TRUE(cat["buffs"].empty());
            const Json& genes = cat["genes"];
            // Cats with either of these genes may have a multiplier other than 1 without any
            // drive, so they cannot show whether it was undone.
            const bool slow = std::find(genes.begin(), genes.end(), "矮脚") != genes.end() ||
                              std::find(genes.begin(), genes.end(), "主打陪伴") != genes.end();
            if (drive && !slow) EXPECT_DOUBLE_EQ(cat["speed_multiplier"].get<double>(), 1);
        }
        for (const Json& ship : report["star_map"]["ships"]) EXPECT_NE(ship["kind"], "事件") << "the express has gone";
    }
}

// The meteor is won or lost; either way the report's hull and speed agree with it.
TEST(HeadlessEventTest, TheMeteorsOutcomeShowsInTheHullAndTheShipsSpeed) {
    for (const char* how : {"--minutes 30", "--autoplay --minutes 30"}) {
        SCOPED_TRACE(how);
        Temp_Folder folder;
        const Json report = run_with_event(folder, "陨石穿洞", how);
        ASSERT_FALSE(report["events"].empty());
        const Json& event = report["events"][0];
        EXPECT_EQ(event["kind"], "陨石穿洞");
        const std::string outcome = event["outcome"];
        ASSERT_TRUE(outcome == "won" || outcome == "lost") << outcome;
        EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump();
        const bool hole = report["hull"]["hole"];
        const int needed = report["hull"]["metal_needed"];
        const double speed = report["ship_speed_multiplier"];
        // A lost breach may have been filled within the 30 minutes, and then it must look like a
        // won one: no hole, no metal needed, full speed. An open hole goes with metal still needed
        // and half speed.
        if (outcome == "won" || !hole) {
            EXPECT_FALSE(hole);
            EXPECT_EQ(needed, 0);
            EXPECT_DOUBLE_EQ(speed, 1);
        } else {
            EXPECT_GT(needed, 0);
            EXPECT_DOUBLE_EQ(speed, 0.5);
        }
    }
}

}  // namespace
