#include <gtest/gtest.h>

#include <imgui.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "offscreen_fixture.h"
#include "platform/sdl/font_atlas.h"
#include "platform/widgets/widgets.h"
#include "support/Test_Folder.h"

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
        // With the face a step below the smallest, which a denser screen reaches for.
        const int smaller = platform::sdl::Font_Atlas::face_pixels(18 / platform::sdl::Font_Atlas::face_step);
        EXPECT_EQ(atlas.built_sizes(),
                  (std::vector<int>{smaller, platform::sdl::Font_Atlas::face_pixels(18),
                                    platform::sdl::Font_Atlas::face_pixels(40)}));
        ImFont* big = atlas.face_for(40);
        ASSERT_NE(big, nullptr);
        EXPECT_FLOAT_EQ(big->FontSize, static_cast<float>(platform::sdl::Font_Atlas::face_pixels(40)));
        EXPECT_NE(big->FindGlyphNoFallback(0x6A58), nullptr) << "橘, a name's character, is in every face";
        EXPECT_FALSE(atlas.holds_font_file());
        EXPECT_FALSE(atlas.rebuild_if_wanted()) << "nothing new was asked for";
    }
    {
        platform::sdl::Font_Atlas atlas(STARCATS_FONT_PATH, {});
        atlas.build_first(18);
        atlas.face_for(12);
        EXPECT_TRUE(atlas.rebuild_if_wanted());
        EXPECT_EQ(atlas.built_sizes().size(), 2u) << "a first screen with small print needs no face below it";
    }
    ImGui::DestroyContext(context);
}

// The font file is 5 MB: ImGui copying it for each face cost 20 MB at a rebuild.
TEST(FontFaces, SeveralFacesShareTheOneCopyOfTheFile) {
    struct Counter {
        size_t file_size = 0;
        int copies = 0;
    } counter{std::filesystem::file_size(STARCATS_FONT_PATH)};
    ImGuiMemAllocFunc alloc = nullptr;
    ImGuiMemFreeFunc release = nullptr;
    void* data = nullptr;
    ImGui::GetAllocatorFunctions(&alloc, &release, &data);
    ImGui::SetAllocatorFunctions(
        [](size_t size, void* user) {
            auto& c = *static_cast<Counter*>(user);
            c.copies += size == c.file_size;
            return std::malloc(size);
        },
        [](void* p, void*) { std::free(p); }, &counter);
    ImGuiContext* context = ImGui::CreateContext();
    {
        platform::sdl::Font_Atlas atlas(STARCATS_FONT_PATH, {});
        atlas.build_first(18);
        atlas.face_for(30);
        atlas.face_for(60);
        ASSERT_TRUE(atlas.rebuild_if_wanted());
        EXPECT_EQ(atlas.built_sizes().size(), 4u);
        EXPECT_NE(atlas.face_for(60)->FindGlyphNoFallback('A'), nullptr) << "every face was read from the shared copy";
        EXPECT_FALSE(atlas.holds_font_file());
    }
    ImGui::DestroyContext(context);
    ImGui::SetAllocatorFunctions(alloc, release, data);
    EXPECT_EQ(counter.copies, 0);
}

// A text's characters the atlas lacks are added at the next rebuild, each asked
// for once: a character the font itself lacks must not rebuild every frame.
TEST(FontLearning, MissingCharactersJoinAtTheNextRebuildOnce) {
    ImGuiContext* context = ImGui::CreateContext();
    {
        platform::sdl::Font_Atlas atlas(STARCATS_FONT_PATH, {});
        atlas.build_first(18);
        const struct {
            const char* text;
            bool rebuilds;
        } steps[] = {
            {"Tom 开始", false},       // held from the start
            {"龘 Жучка", true},       // in no source or table: learned
            {"Жучка 龘", false},      // already learned
            {"\xe0\xb8\x81", true},   // Thai ko kai: the font has none, asked once
            {"\xe0\xb8\x81", false},
            {"\xe9\xbe", true},        // 龘 cut short reads as the invalid mark, asked once
            {"\xe9\xbe", false},
        };
        for (const auto& step : steps) {
            atlas.learn(step.text, step.text + std::strlen(step.text));
            EXPECT_EQ(atlas.rebuild_if_wanted(), step.rebuilds) << step.text;
        }
        ImFont* face = atlas.face_for(18);
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face->FindGlyphNoFallback(0x9F98), nullptr) << "龘";
        EXPECT_NE(face->FindGlyphNoFallback(0x0416), nullptr) << "Ж";
        EXPECT_FALSE(atlas.holds_font_file()) << "the file is let go after a learning rebuild too";
        // A later face holds what was learned before it.
        atlas.face_for(40);
        ASSERT_TRUE(atlas.rebuild_if_wanted());
        EXPECT_NE(atlas.face_for(40)->FindGlyphNoFallback(0x9F98), nullptr);
    }
    ImGui::DestroyContext(context);
}

// A display face holds ASCII and only what was drawn that large; a text face
// keeps the whole set, and a character learned for one does not rebuild the other.
TEST(FontLearning, DisplayFacesHoldOnlyTheCharactersDrawnThatLarge) {
    using platform::sdl::Font_Atlas;
    ImGuiContext* context = ImGui::CreateContext();
    {
        Font_Atlas atlas(STARCATS_FONT_PATH, {});
        atlas.build_first(18);
        const float title = Font_Atlas::display_face * 1.5f;
        atlas.face_for(title);
        ASSERT_TRUE(atlas.rebuild_if_wanted());
        ImFont* big = atlas.face_for(title);
        ASSERT_GE(big->FontSize, static_cast<float>(Font_Atlas::display_face));
        EXPECT_NE(big->FindGlyphNoFallback('A'), nullptr);
        EXPECT_EQ(big->FindGlyphNoFallback(0x6A58), nullptr) << "橘 was never drawn large";

        const std::string name = "橘";
        atlas.learn(name.data(), name.data() + name.size(), 18);
        EXPECT_FALSE(atlas.rebuild_if_wanted()) << "the text faces hold it already";
        atlas.learn(name.data(), name.data() + name.size(), title);
        ASSERT_TRUE(atlas.rebuild_if_wanted());
        EXPECT_NE(atlas.face_for(title)->FindGlyphNoFallback(0x6A58), nullptr);
        EXPECT_NE(atlas.face_for(18)->FindGlyphNoFallback(0x6A58), nullptr);
        atlas.learn(name.data(), name.data() + name.size(), title);
        EXPECT_FALSE(atlas.rebuild_if_wanted()) << "learned once";
    }
    ImGui::DestroyContext(context);
}

// A text of endless distinct characters (a doctored save) stops growing the atlas.
TEST(FontLearning, LearningStopsAtTheLimitAndSaysSo) {
    using platform::sdl::Font_Atlas;
    Log_Capture log;
    ImGuiContext* context = ImGui::CreateContext();
    {
        Font_Atlas atlas(STARCATS_FONT_PATH, {});
        atlas.build_first(12);
        std::string flood;
        ImWchar c = 0x3400;  // CJK extension A: in no source or table
        for (int i = 0; i <= Font_Atlas::most_learned_characters; ++i, ++c) {
            char utf8[4];
            utf8[0] = static_cast<char>(0xE0 | (c >> 12));
            utf8[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8[2] = static_cast<char>(0x80 | (c & 0x3F));
            flood.append(utf8, 3);
        }
        atlas.learn(flood.data(), flood.data() + flood.size());
        EXPECT_TRUE(atlas.rebuild_if_wanted());
        const std::string more = "龘";
        atlas.learn(more.data(), more.data() + more.size());
        EXPECT_FALSE(atlas.rebuild_if_wanted());
        atlas.learn(flood.data(), flood.data() + flood.size());
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find("font atlas full"), std::string::npos);
    }
    ImGui::DestroyContext(context);
}

// Through the real window: a label with a character no source or table uses is
// drawn as the placeholder on its first frame and as itself from the next.
class FontLearningRender : public offscreen::Offscreen_Test {};

TEST_F(FontLearningRender, ALabelsNewCharacterShowsWithinAFrame) {
    ASSERT_NE(ImGui::GetCurrentContext(), nullptr);
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    for (ImFont* face : fonts.Fonts) ASSERT_EQ(face->FindGlyphNoFallback(0x9F98), nullptr) << "龘 must be new";

    const auto lit = [&] {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += pixel(x, y).r > 128;
        return n;
    };
    render([](platform::Scene& s) {
        auto& canvas = s.create("Canvas");
        canvas.add<platform::Canvas>();
        auto& o = s.create("name", &canvas);
        o.add<platform::Rect_Transform>().size = {800, 600};
        auto& label = o.add<platform::Label>();
        label.text = "龘";
        label.font_size = 300;
        label.color = {1, 1, 1, 1};
        label.alignment = platform::Text_Align::center;
    });
    const int placeholder = lit();
    app.run_frames(1);
    ASSERT_TRUE(app.read_pixels(rgba, width, height));
    const int glyph = lit();

    bool held = false;
    for (ImFont* face : fonts.Fonts) held = held || face->FindGlyphNoFallback(0x9F98) != nullptr;
    EXPECT_TRUE(held);
    EXPECT_GT(glyph, 2 * placeholder) << "the dense glyph, not the placeholder, is drawn";
    EXPECT_EQ(fonts.TexPixelsAlpha8, nullptr) << "the renderer's texture is the only copy";
    EXPECT_EQ(fonts.TexPixelsRGBA32, nullptr);
}

}  // namespace
