/*
 * Checks how command-line words become launch options. Parsing gives either a filled set of
 * options or an error text, so each test looks at that optional before reading from it. The rules
 * concern combinations as much as single values, since many options are valid only with a certain
 * mode.
 */
#include <gtest/gtest.h>

#include "core/Launch_Options.h"

TEST(LaunchOptionsTest, HeadlessRunWithEveryOption) {
    const auto p = parse_launch_options(
        {"--headless", "--minutes", "10", "--seed", "5", "--data-dir", "d", "--speed", "2", "--report", "r.json", "--save",
                             "--autoplay", "--chaos"});
    // Stops here when parsing failed, because the lines below dereference the options.
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->mode, Launch_Mode::headless);
    EXPECT_DOUBLE_EQ(p.options->minutes, 10);
    EXPECT_EQ(p.options->seed, 5u);
    EXPECT_EQ(p.options->data_dir, "d");
    EXPECT_FLOAT_EQ(p.options->speed, 2);
    EXPECT_EQ(p.options->report_file, "r.json");
    EXPECT_TRUE(p.options->save);
    EXPECT_TRUE(p.options->autoplay);
    EXPECT_TRUE(p.options->chaos);
}

TEST(LaunchOptionsTest, BadOptionsAreRefusedWithAReason) {
    // Rows fail for different reasons: unknown words, missing values, numbers that don't parse to
    // the end ("5x"), values outside the allowed ones (speed 3, where 2 is accepted above), and
    // options used with the wrong mode. "Null" is refused as an event name, although it is the
    // value when no event is given.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--headless"},
        {"--headless", "--minutes"},
        {"--headless", "--minutes", "-3"},
        {"--headless", "--minutes", "nan"},
        {"--headless", "--minutes", "5x"},
        {"--headless", "--minutes", "5", "--speed", "3"},
        {"--headless", "--minutes", "5", "--seed", "-1"},
        {"--minutes", "5"},
        {"--autoplay"},
        {"--chaos", "--seed", "1"},
        {"--headless", "--minutes", "5", "--chaos"},  // a random game nobody could play again
        {"--screenshot"},
        {"--screenshot", "a.png", "--scene", "Battle"},
        {"--screenshot", "a.png", "--frames", "0"},
        {"--scene", "Game"},
        {"--frames", "10"},
        {"--headless", "--minutes", "5", "--frames", "10"},
        {"--check-data", "--asset-dir"},
        {"--headless", "--minutes", "5", "--dev"},
        {"--screenshot", "a.png", "--dev"},
        {"--headless", "--minutes", "5", "--event", "Nothing"},
        {"--headless", "--minutes", "5", "--event", "Null"},
        {"--headless", "--minutes", "5", "--event"},
        {"--event", "外星瘟疫"},
        {"--screenshot", "a.png", "--event", "外星瘟疫"},
        {"--check-data", "--event", "外星瘟疫"},
    };
    for (const auto& args : bad) {
        const auto p = parse_launch_options(args);
        // The first word labels a failure, so every row needs at least one.
        EXPECT_FALSE(p.options) << args.front();
        EXPECT_FALSE(p.error.empty());
    }
}

TEST(LaunchOptionsTest, AssetDirGoesWithEveryMode) {
    // The vector type is spelled out because the loop can't deduce an element type from bare
    // nested braces.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--check-data", "--asset-dir", "mymod"},
          std::vector<std::string>{"--headless", "--minutes", "1", "--asset-dir", "mymod"}}) {
        const auto p = parse_launch_options(args);
        ASSERT_TRUE(p.options) << p.error;
        EXPECT_EQ(p.options->asset_dir, "mymod");
    }
}

TEST(LaunchOptionsTest, DevKeysGoWithTheWindow) {
    const auto p = parse_launch_options({"--dev", "--data-dir", "d"});
    ASSERT_TRUE(p.options) << p.error;
    // No mode was named, so play is the default and --dev is accepted with it.
    EXPECT_EQ(p.options->mode, Launch_Mode::play);
    EXPECT_TRUE(p.options->dev);
    // An empty command line is valid too, and leaves the developer keys off.
    EXPECT_FALSE(parse_launch_options({}).options->dev);
}

TEST(LaunchOptionsTest, AnEventIsChosenForAColonyRun) {
    // Both ways of running a colony without playing it accept an event: a headless run, and a
    // screenshot of the Game scene. A screenshot that doesn't name that scene is refused with one,
    // as the table of bad options shows.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--minutes", "1", "--event", "电磁干扰"},
          std::vector<std::string>{"--screenshot", "n.png", "--scene", "Game", "--event", "电磁干扰"}}) {
        const auto p = parse_launch_options(args);
        ASSERT_TRUE(p.options) << p.error;
        EXPECT_EQ(p.options->event, Event_type::电磁干扰);
    }
    // Without --event the option stays Null, meaning none was chosen.
    EXPECT_EQ(parse_launch_options({"--headless", "--minutes", "1"}).options->event, Event_type::Null);
    EXPECT_EQ(parse_launch_options({"--headless", "--minutes", "1", "--event", "陨石穿洞"}).options->event,
              Event_type::陨石穿洞);
}
