/*
 * Runs the built game as a separate process and judges it by its exit status and the JSON report
 * it writes. Runs that are compared get a data folder each inside a temporary folder, so neither
 * starts from the other's save. Only the tour test goes back to a used folder, to see what a saved
 * game remembers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Test_Folder.h"

namespace {

// Returns the exit status, or -1 when the process did not exit normally, for example after a
// signal. No test expects -1, so a crash fails the comparison.
int run(const std::string& args) {
    const std::string command = std::string(STARCATS_BINARY) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The extra options are appended right after the report path, so they must begin with a space.
std::string headless(const Temp_Folder& folder, const std::string& name, const std::string& extra = "") {
    const std::string report = folder.file(name + ".json");
    const std::string dir = folder.file(name);
    EXPECT_EQ(run("--headless --minutes 5 --seed 7 --data-dir " + dir + " --report " + report + extra), 0);
    return read_text(report);
}

TEST(HeadlessRunTest, SameSeedSameReport) {
    Temp_Folder folder;
    const std::string first = headless(folder, "a");
    const std::string second = headless(folder, "b");
    EXPECT_EQ(first, second);
    for (const char* key : {"\"game_time\"", "\"cats\"", "\"stock\"", "\"rooms\"", "\"star_map\"", "\"deaths\"",
                            "\"births\"", "\"errors\"", "\"doing\"", "\"idle_reason\"", "\"events\"",
                            "\"next_event_after\"", "\"infected\"", "\"buffs\"", "\"speed_multiplier\""})
        EXPECT_NE(first.find(key), std::string::npos) << key;
    EXPECT_NE(first.find("\"像菜的东西\""), std::string::npos) << "stock is listed by item name";
    EXPECT_NE(first, headless(folder, "c", " --speed 2")) << "the speed changes how the colony runs";
}

TEST(HeadlessRunTest, StandInPlayerPlaysTheSameGameForTheSameSeed) {
    Temp_Folder folder;
    const auto run_once = [&](const std::string& name) {
        const std::string report = folder.file(name + ".json");
        EXPECT_EQ(run("--headless --autoplay --minutes 30 --seed 1 --data-dir " + folder.file(name) + " --report " + report), 0);
        return read_text(report);
    };
    const std::string first = run_once("a");
    EXPECT_EQ(first, run_once("b"));
    // An empty list is written exactly like this, so not finding it means at least one birth.
    EXPECT_EQ(first.find("\"births\": []"), std::string::npos) << "eggs were hatched";
}

// Without a player nothing would ever press on, so the tour is not shown; the
// stand-in player reads it through and the colony clock starts where it stopped.
TEST(HeadlessRunTest, TheTourIsShownOnlyToTheStandInPlayerAndOnlyOnce) {
    Temp_Folder folder;
    using nlohmann::json;
    const json alone = json::parse(headless(folder, "alone"));
    EXPECT_EQ(alone["tutorial"], "not shown");
    EXPECT_NEAR(alone["game_time"].get<double>(), 300, 0.1);

    // Saving leaves the finished tour in this run's folder for the last run below.
    const json played = json::parse(headless(folder, "played", " --autoplay --save"));
    // The step count comes from the game's own table, so the test follows when steps are added.
    const size_t rows = json::parse(read_text(std::string(STARCATS_ASSET_DIR) + "/Data/Teach_Step_Table.json"))["Steps"].size();
    EXPECT_EQ(played["tutorial"], (json{{"state", "completed"}, {"steps", rows}, {"clock", 0.0}}));
    EXPECT_GT(played["game_time"].get<double>(), 250);

    const std::string again = folder.file("again.json");
    EXPECT_EQ(run("--headless --autoplay --minutes 1 --data-dir " + folder.file("played") + " --report " + again), 0);
    EXPECT_EQ(json::parse(read_text(again))["tutorial"], "done before");
}

TEST(HeadlessRunTest, BadOptionsExitWithStatusTwo) {
    EXPECT_EQ(run("--headless"), 2);
    // A speed of 2 is accepted above, while 7 is refused.
    EXPECT_EQ(run("--headless --minutes 5 --speed 7"), 2);
    EXPECT_EQ(run("--frobnicate"), 2);
    EXPECT_EQ(run("--help"), 0);
}

}  // namespace
