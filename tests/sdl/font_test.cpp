#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/font_atlas.h"

namespace {

bool covers(const std::vector<unsigned short>& ranges, unsigned c) {
    for (size_t i = 0; i + 1 < ranges.size(); i += 2)
        if (c >= ranges[i] && c <= ranges[i + 1]) return true;
    return false;
}

// 咪 is outside the common range: it is in the atlas only when a table uses it.
TEST(FontGlyphs, TableTextsJoinTheCommonRange) {
    const auto dir = std::filesystem::temp_directory_path() / ("starcats_glyphs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Names.json") << R"({"name": "咪咪"})";
    std::ofstream(dir / "notes.txt") << "嗷";

    const auto without = platform::sdl::font_glyph_ranges({});
    const auto with = platform::sdl::font_glyph_ranges({dir.string()});
    std::filesystem::remove_all(dir);

    EXPECT_TRUE(covers(without, 'A'));
    EXPECT_TRUE(covers(without, 0x5F00));  // 开, common
    EXPECT_FALSE(covers(without, 0x54AA));
    EXPECT_TRUE(covers(with, 0x54AA));
    EXPECT_FALSE(covers(with, 0x55F7));  // only in a file that is not a table
    EXPECT_EQ(with.back(), 0);
}

}  // namespace
