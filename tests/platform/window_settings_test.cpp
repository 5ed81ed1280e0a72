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
        const char* field;  // named in the one problem, or nullptr for none
    };
    const Window_Settings d;
    const Case cases[] = {
        {"", d, nullptr},
        {"width=2000\r\nheight=1000\r\nfullscreen=1\r\n", {2000, 1000, true}, nullptr},
        {"width=abc\nheight=1000\n", {d.width, 1000, false}, "width"},
        {"width=100\n", d, "width"},          // too small to lay out the interface
        {"height=99999\n", d, "height"},
        {"width=1300x\n", d, "width"},
        {"fullscreen=yes\n", d, "fullscreen"},
        {"# note\nvolume=3\nnonsense\n", d, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(platform::parse_window_settings(c.text, "Window_Settings", problems), c.expected) << c.text;
        if (!c.field) {
            EXPECT_TRUE(problems.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_NE(problems[0].find("Window_Settings"), std::string::npos);
        EXPECT_NE(problems[0].find(c.field), std::string::npos) << problems[0];
    }
}

}  // namespace
