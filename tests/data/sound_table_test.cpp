/*
 * Checks the sound table from several sides: the shipped clips are rendered and measured, sound
 * names found in the game's sources are looked up, and small broken tables are loaded to see which
 * problems are reported. The shipped table is loaded once and shared, while the fixture points the
 * asset folder at a temporary one and writes a new table there for each load. The fixture has to
 * set that folder back, or a later first load of the shipped table would read the wrong place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Test_Folder.h"
#include "audio/Audio_Data_Table.h"
#include "data/Table_Loader.h"

namespace fs = std::filesystem;

namespace {

// A failed load is reported on each call, yet an empty table is handed back, so callers get a
// valid reference either way. Both statics live until the program ends, so pointers into the table
// stay good.
const Audio_Data_Table& shipped() {
    static const Loaded_Table<Audio_Data_Table> loaded = load_table<Audio_Data_Table>();
    if (!loaded.table) ADD_FAILURE() << ::testing::PrintToString(loaded.problems);
    static const Audio_Data_Table empty;
    return loaded.table ? *loaded.table : empty;
}

// Finding the name is not enough: the loader accepts an entry without a clip, so the clip is
// checked too. The indexes are used only once the place tests true.
bool resolves(const Audio_Data_Table& table, const std::string& name) {
    const auto place = table.Find(Audio_Type_Of_Name(name), name);
    return place && table.Audio_item_Tabl[static_cast<size_t>(place.list)]
                        .Auido_item_list[static_cast<size_t>(place.item)]
                        .has_clip();
}

TEST(SoundTableTest, ShippedClipsAreShortAudibleAndUnclipped) {
    const auto& table = shipped();
    ASSERT_FALSE(table.Cat_list.empty());
    std::vector<const Audio_Item*> items;
    for (const auto& list : table.Audio_item_Tabl)
        for (const auto& item : list.Auido_item_list) items.push_back(&item);
    for (const auto& item : table.Cat_list) items.push_back(&item);
    for (const Audio_Item* item : items) {
        SCOPED_TRACE(item->Audio_name);
        ASSERT_TRUE(item->has_clip());
        const Synth_Pcm pcm = render_synth(item->Auido_clip);
        float peak = 0;
        double energy = 0;
        for (float s : pcm.samples) {
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LT(peak, 1.0f) << "a mix that clips sounds harsh";
        // This is the root of the mean square, so silence counts against a clip: one at 0.05 for a
        // hundredth of its length gives 0.005 and fails. With no samples, 0/0 is not a number and
        // the comparison fails as well.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm.samples.size())), 0.01) << "too quiet to hear";
        if (Audio_Type_Of_Name(item->Audio_name) == Audio_Type::BGM)
            EXPECT_GT(pcm.length(), 10.0f) << "music should not repeat every few seconds";
        else
            EXPECT_LE(pcm.length(), 2.0f) << "effects stay short";
    }
}

// Every sound name the game's code spells out, found by reading the sources: a
// name is a literal that starts with a kind and an underscore followed by a
// non-ASCII letter. A literal followed by + gets a digit from 1 to 3 appended.
TEST(SoundTableTest, EverySoundNameInTheCodeResolves) {
    const fs::path sources = fs::path(STARCATS_ASSET_DIR).parent_path() / "src";
    ASSERT_TRUE(fs::is_directory(sources)) << sources;
    // Group 1 is the whole name and group 3 the + after it. The sources are matched as bytes,
    // where \x80-\xff covers any non-ASCII UTF-8 character. A literal holding a backslash is not
    // matched.
    const std::regex literal("\"((UI|BGM|转场|事件|角色)_[\\x80-\\xff][^\"\\\\]*)\"\\s*(\\+)?");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        // The matches point into content, so it must be a named string that outlives the loop.
        for (std::sregex_iterator it(content.begin(), content.end(), literal), end; it != end; ++it) {
            const std::string name = (*it)[1];
            if ((*it)[3].matched) {
                for (char digit : {'1', '2', '3'}) names.insert(name + digit);
            } else {
                names.insert(name);
            }
        }
    }
    // Without a name known to be there, a scan that found nothing would pass the loop below.
    ASSERT_TRUE(names.contains("UI_大按钮通用")) << "the scan finds the names the interface plays";
    for (const std::string& name : names) EXPECT_TRUE(resolves(shipped(), name)) << name;
}

class BrokenSoundTable : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder.path / "Data");
        set_asset_dir(folder.path.string());
    }
    void TearDown() override { set_asset_dir(""); }

    // Wraps the items in a single list of Type 5, the UI kind, and overwrites the table of the
    // previous call.
    std::vector<std::string> problems_of(const std::string& ui_items, const std::string& cats = good_cat) {
        write_text(folder.file("Data/Audio_Data_Table.json"), R"({"Audio_item_Tabl":[{"Type":5,"Auido_item_list":[)" +
                                                                  ui_items + R"(]}],"Cat_list":[)" + cats + "]}");
        const auto loaded = load_table<Audio_Data_Table>();
        EXPECT_EQ(loaded.table.has_value(), loaded.problems.empty());
        return loaded.problems;
    }

    // Static because a default argument cannot use an ordinary member. It is a valid cat, so a
    // problem comes from the items under test.
    static inline const std::string good_cat =
        R"({"Audio_name":"猫叫","Auido_clip":{"voices":[{"wave":"sine","notes":"A5:0.2"}]}})";
    Temp_Folder folder;
};

TEST_F(BrokenSoundTable, EachBrokenRuleIsNamed) {
    const std::string clip = R"("Auido_clip":{"voices":[{"wave":"square","notes":"C5:0.1"}]})";
    // The starting point must load cleanly, and it shows that a UI item may go without a clip.
    EXPECT_TRUE(problems_of(R"({"Audio_name":"UI_好",)" + clip + R"(},{"Audio_name":"UI_无声"})").empty());

    struct Case {
        std::string items;
        std::string expected;
    };
    // Each case breaks one rule only. In the duplicate case the second item has no clip, which is
    // allowed, so just the repeated name is reported.
    const Case cases[] = {
        {R"({"Audio_name":"角色_错",)" + clip + "}", "Audio_name: must start with UI_"},
        {R"({"Audio_name":"UI_好",)" + clip + R"(},{"Audio_name":"UI_好"})", "is used twice"},
        {R"({)" + clip + "}", "Audio_name: missing"},
        {R"({"Audio_name":"UI_a","Auido_clip":{"voices":[]}})", "voices: must not be empty"},
        {R"({"Audio_name":"UI_a","Auido_clip":{"voices":[{"wave":"organ","notes":"C5"}]}})", "wave: must be"},
        {R"({"Audio_name":"UI_a","Auido_clip":{"voices":[{"wave":"sine","notes":"Q5:1"}]}})",
         "bad pitch in note \"Q5:1\""},
        {R"({"Audio_name":"UI_a","Auido_clip":{"voices":[{"wave":"sine","notes":""}]}})", "notes: must hold"},
        {R"({"Audio_name":"UI_a","Auido_clip":{"voices":[{"wave":"sine","notes":"C5","gain":2}]}})",
         "gain: must be from"},
        {R"({"Audio_name":"UI_a","Auido_clip":{"bpm":0,"voices":[{"wave":"sine","notes":"C5"}]}})",
         "bpm: must be from"},
        {R"({"Audio_name":"UI_a","Auido_clip":{"voices":[{"wave":"sine","notes":"C5:500"}]}})",
         "longer than 120 seconds"},
    };
    for (const Case& c : cases) {
        const auto problems = problems_of(c.items);
        // Must stop the test here, since problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u) << c.items << "\n" << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
        EXPECT_TRUE(problems[0].starts_with("Audio_Data_Table.json: ")) << problems[0];
    }
    // Unlike a UI item, a cat sound without a clip is refused.
    EXPECT_NE(problems_of(R"({"Audio_name":"UI_好",)" + clip + "}", R"({"Audio_name":"猫叫"})")[0].find("needs a clip"),
              std::string::npos);
}

// Four lists give three problems, in list order: the second 5 repeats a kind, 0 is Null and 9 is
// no kind at all. The empty item lists and the empty Cat_list add none.
TEST_F(BrokenSoundTable, ASecondListOfAKindIsRefused) {
    write_text(folder.file("Data/Audio_Data_Table.json"),
               R"({"Audio_item_Tabl":[{"Type":5,"Auido_item_list":[]},{"Type":5,"Auido_item_list":[]},)"
               R"({"Type":0,"Auido_item_list":[]},{"Type":9,"Auido_item_list":[]}],"Cat_list":[]})");
    const auto problems = load_table<Audio_Data_Table>().problems;
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("already has a list"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("must not be Null"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("not a value of its enumeration"), std::string::npos) << problems[2];
}

TEST(SoundTableTest, LookupTakesTheFirstListOfTheKindAndPrefixesNameKinds) {
    Audio_Data_Table table;
    table.Audio_item_Tabl.push_back({Audio_Type::角色, {{"角色_a", {}}}});
    table.Audio_item_Tabl.push_back({Audio_Type::UI, {{"UI_a", {}}, {"UI_b", {}}}});
    const auto b = table.Find(Audio_Type::UI, "UI_b");
    // Both indexes count from 0: the UI list was added second and UI_b is its second item.
    EXPECT_EQ(b.list, 1);
    EXPECT_EQ(b.item, 1);
    // The name exists, but in the list of another kind, so it is not found.
    EXPECT_FALSE(table.Find(Audio_Type::UI, "角色_a"));
    EXPECT_FALSE(table.Find(Audio_Type::BGM, "UI_a"));

    EXPECT_EQ(Audio_Type_Of_Name("转场_飞船启动"), Audio_Type::转场);
    EXPECT_EQ(Audio_Type_Of_Name("UI_大按钮通用"), Audio_Type::UI);
    EXPECT_EQ(Audio_Type_Of_Name("UI"), Audio_Type::UI) << "the text before the first _, which is all of it";
    EXPECT_EQ(Audio_Type_Of_Name("Null_x"), Audio_Type::Null);
    EXPECT_EQ(Audio_Type_Of_Name("ui_x"), Audio_Type::Null);
    EXPECT_EQ(Audio_Type_Of_Name(""), Audio_Type::Null);
}

}  // namespace
