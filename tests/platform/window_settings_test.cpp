/*
 * Checks that formatted window settings parse back to the same value, that damaged text costs only
 * the fields it touches, and that a window is cut down to its screen. Parsing reports its problems
 * through a vector the caller passes in, next to the settings it returns, so the tests look at
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window_settings.h"

namespace {

using platform::Window_Settings;

TEST(WindowSettingsTest, WhatIsWrittenReadsBack) {
    const Window_Settings s{1600, 900, true};
    std::vector<std::string> problems;
    EXPECT_EQ(platform::parse_window_settings(platform::format_window_settings(s), "f", problems), s);
    EXPECT_TRUE(problems.empty());
}

// A damaged field falls back to its default alone, and the message names the file and field.
TEST(WindowSettingsTest, BadFieldsFallBackOneByOne) {
    struct Case {
        const char* text;
        Window_Settings expected;
        const char* field;  // named in each problem, or nullptr for none
        // Read only when field is set; a null field asks for an empty problem list instead.
        size_t problem_count = 1;
    };
    // Expected fallbacks come from a default-constructed value, so the table does not repeat the
    // default sizes.
    const Window_Settings d;
    const Case cases[] = {
        {"", d, nullptr},
        {"width=2000\r\nheight=1000\r\nfullscreen=1\r\n", {2000, 1000, true}, nullptr},
        {"width=abc\nheight=1000\n", {d.width, 1000, false}, "width"},
        {"width=100\n", d, "width"},          // too small to lay out the interface
        {"height=99999\n", d, "height"},
        {"width=1300x\n", d, "width"},
        {"fullscreen=yes\n", d, "fullscreen"},
        {"# note\n", d, nullptr},
        {"# note\nvolume=3\nnonsense\n", d, "unknown line", 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(platform::parse_window_settings(c.text, "Window_Settings", problems), c.expected) << c.text;
        if (!c.field) {
            EXPECT_TRUE(problems.empty()) << c.text;
            continue;
        }
        // In the last row the note line is accepted and the other two are unknown, which makes two
        // problems.
        ASSERT_EQ(problems.size(), c.problem_count) << c.text;
        for (const std::string& problem : problems) {
            EXPECT_NE(problem.find("Window_Settings"), std::string::npos);
            EXPECT_NE(problem.find(c.field), std::string::npos) << problem;
        }
    }
}

TEST(WindowSettingsTest, AnUnknownLineIsQuotedShort) {
    std::vector<std::string> problems;
    platform::parse_window_settings("volume=3\n" + std::string(5000, 'x') + "\n", "Window_Settings", problems);
    ASSERT_EQ(problems.size(), 2u);
    // Problems keep the order of the lines, so the first belongs to the short line.
    EXPECT_NE(problems[0].find("\"volume=3\""), std::string::npos) << problems[0];
    EXPECT_LT(problems[1].size(), 120u) << "a huge line is not copied whole into the log";
}

TEST(WindowSettingsTest, AWindowLargerThanTheScreenIsFittedToIt) {
    const Window_Settings big{7680, 4320, false};
    // Both sides are cut: 7680 by 4320 becomes exactly 1366 by 768.
    EXPECT_EQ(platform::fit_to_screen(big, 1366, 768), (Window_Settings{1366, 768, false}));
    EXPECT_EQ(platform::fit_to_screen({1280, 720, true}, 1920, 1080), (Window_Settings{1280, 720, true}));
    EXPECT_EQ(platform::fit_to_screen(big, 0, 0), big) << "an unknown screen changes nothing";
}

}  // namespace
