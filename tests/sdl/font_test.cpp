#include <gtest/gtest.h>

#include <imgui.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/sdl/font_atlas.h"

namespace {

bool covers(const std::vector<unsigned short>& ranges, unsigned c) {
    for (size_t i = 0; i + 1 < ranges.size(); i += 2)
        if (c >= ranges[i] && c <= ranges[i + 1]) return true;
    return false;
}

// 咪 is in no source: it is in the atlas only when a table uses it.
TEST(FontGlyphs, TableTextsJoinTheSourcesCharacters) {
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

// Every size gets a face at or just above it, never far above (the shrink would blur).
TEST(FontFaces, EachSizeUsesTheLadderFaceJustAboveIt) {
    using platform::sdl::Font_Atlas;
    const float largest = Font_Atlas::smallest_face * std::pow(Font_Atlas::face_step, Font_Atlas::face_count - 1);
    for (float px = 6; px < 140; px += 0.5f) {
        const auto face = static_cast<float>(Font_Atlas::face_pixels(px));
        if (px * 0.95f <= largest) {
            EXPECT_GE(face + 0.5f, px * 0.95f) << px;
        }
        if (px >= Font_Atlas::smallest_face) {
            EXPECT_LE(face, px * 0.95f * Font_Atlas::face_step + 1) << px;
        }
    }
}

// A size met for the first time is served at once and gets its own face at the
// next rebuild; after a build the font file is no longer held.
TEST(FontFaces, NewSizesGetTheirFaceAndTheFileIsLetGo) {
    ImGuiContext* context = ImGui::CreateContext();
    {
        platform::sdl::Font_Atlas atlas(STARCATS_FONT_PATH, {});
        atlas.build_first(18);
        ASSERT_EQ(atlas.built_sizes().size(), 1u);
        EXPECT_FALSE(atlas.holds_font_file());
        ImFont* early = atlas.face_for(40);
        ASSERT_NE(early, nullptr) << "served by the nearest face meanwhile";
        EXPECT_TRUE(atlas.rebuild_if_wanted());
        EXPECT_EQ(atlas.built_sizes().size(), 2u);
        ImFont* big = atlas.face_for(40);
        ASSERT_NE(big, nullptr);
        EXPECT_FLOAT_EQ(big->FontSize, static_cast<float>(platform::sdl::Font_Atlas::face_pixels(40)));
        EXPECT_NE(big->FindGlyphNoFallback(0x6A58), nullptr) << "橘, a name's character, is in every face";
        EXPECT_FALSE(atlas.holds_font_file());
        EXPECT_FALSE(atlas.rebuild_if_wanted()) << "nothing new was asked for";
    }
    ImGui::DestroyContext(context);
}

}  // namespace
