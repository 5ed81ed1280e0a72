// The enemy table as shipped, and the two draws of a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "data/Enemy_Data_Table_Reader.h"
#include "data/Game_Tables.h"
#include "data/Table_Loader.h"
#include "platform/random.h"
#include "support/Test_Folder.h"

namespace {

// Copies the catalogue's record. The result of Find is dereferenced unchecked, so the name must be
// one the gene table contains.
Gene_Data gene(Gene_Name name) { return *game_tables().genes.Find(name); }

TEST(EnemyDataTest, EveryKindHasARowWithRealGenesAndASaneYield) {
    const Enemy_Data_Table& table = game_tables().enemies;
    // Collects distinct kinds, so a repeated row cannot make up for a missing one when the size is
    // compared with Enemy_Type_count.
    std::set<int> kinds;
    for (const Enemy_Data& row : table.enemy_modle_list) {
        SCOPED_TRACE(enum_name(row.type));
        kinds.insert(static_cast<int>(row.type));
        EXPECT_NE(row.reserch_material, Material_type::Null);
        EXPECT_LE(row.exter_count.x, row.exter_count.y);
        EXPECT_GT(row.Exp_value, 0);
        // Compares whole records, so a pool entry with the right name but other values fails too.
        for (const auto* pool : {&row.unique_gene_pool, &row.Uncommon_Data_pool, &row.normal_Data_pool})
            for (const Gene_Data& g : *pool) EXPECT_EQ(g, gene(g.gene_name)) << "pools hold the catalogue's records";
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(Enemy_Type_count));
}

// Each broken rule of a row is one line naming the file, the row and the field.
TEST(EnemyDataTest, ABrokenTableNamesTheRowAndTheField) {
    Temp_Folder folder;
    std::filesystem::create_directories(folder.path / "Data");
    // A printf pattern for one row: kind, name, contents of the unique pool, then the two ends of
    // exter_count. The pool text is pasted in as JSON and needs its own quotes.
    const char* row = R"({"type": %d, "name": "%s", "modle": 0, "unique_gene_pool": [%s], "Uncommon_Data_pool": [],
        "normal_Data_pool": [], "reserch_material": 5, "Dead_Material": 0, "Dead_Count": 0,
        "exter_count": {"x": %d, "y": %d}, "Exp_value": 1})";
    char a[512], b[512];
    // Row 1 has a good range but an unknown gene in second place. Row 2 repeats kind 0 and has its
    // range reversed, 3 to 2. As both are kind 0, the other kinds have no row at all, which gives
    // the fourth problem.
    std::snprintf(a, sizeof a, row, 0, "人形", R"("喷火", "没有这个")", 1, 2);
    std::snprintf(b, sizeof b, row, 0, "人形", "", 3, 2);
    write_text((folder.path / "Data" / Enemy_Data_Table::file_name).string(),
               std::string(R"({"enemy_modle_list": [)") + a + "," + b + "]}");
    set_asset_dir(folder.path.string());
    const auto loaded = load_table<Enemy_Data_Table>();
    // Reset straight after the load and before the checks, so no failure below can leave the
    // directory set.
    set_asset_dir("");
    const std::string all = [&] {
        std::string text;
        for (const auto& line : loaded.problems) text += line + "\n";
        return text;
    }();
    EXPECT_FALSE(loaded.table);
    // Rows count from 1 but pool entries from 0, so the second gene of the first row is row 1,
    // unique_gene_pool[1].
    EXPECT_NE(all.find("Enemy_Data_Table.json: row 1 (人形): unique_gene_pool[1]: \"没有这个\" is not a gene"), std::string::npos) << all;
    EXPECT_NE(all.find("row 2 (人形): type: already has row 1"), std::string::npos) << all;
    EXPECT_NE(all.find("row 2 (人形): exter_count.y: must not be below x"), std::string::npos) << all;
    EXPECT_NE(all.find("no row for 孢子"), std::string::npos) << all;
}

// An empty pool must not cost a draw: with no unique genes, one uncommon and one normal gene still
// give two. A row with a single gene gives one, not the same gene twice.
TEST(EnemyDataTest, GeneDrawsKeepToThePoolsThatHaveGenes) {
    struct Case {
        const char* what;
        std::vector<Gene_Data> unique, uncommon, normal;
        size_t expected;
    };
    const std::vector<Case> cases{
        {"all empty", {}, {}, {}, 0},
        {"only normal", {}, {}, {gene(Gene_Name::聪慧), gene(Gene_Name::敏捷)}, 2},
        {"empty unique beside the others", {}, {gene(Gene_Name::长寿)}, {gene(Gene_Name::聪慧)}, 2},
        {"one gene in all", {gene(Gene_Name::不死)}, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy_Data row;
        row.unique_gene_pool = c.unique;
        row.Uncommon_Data_pool = c.uncommon;
        row.normal_Data_pool = c.normal;
        // The draws are random, so many fixed seeds are tried. A failure repeats on each run
        // because the generator is seeded anew before each draw.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            platform::random().seed(seed);
            const std::vector<Gene_Data> drawn = row.Get_Random_Gene();
            ASSERT_EQ(drawn.size(), c.expected);
            for (const Gene_Data& g : drawn) {
                const bool from_pool = std::count(c.unique.begin(), c.unique.end(), g) +
                                           std::count(c.uncommon.begin(), c.uncommon.end(), g) +
                                           std::count(c.normal.begin(), c.normal.end(), g) >
                                       0;
                EXPECT_TRUE(from_pool);
            }
        }
        EXPECT_TRUE(row.unique_gene_pool == c.unique) << "the row is never changed";
    }
}

// The three pools hold five genes, enough for two draws, but once one skill gene is drawn the
// others are ruled out, so the size stays 1 for each seed.
TEST(EnemyDataTest, AnEnemyCarriesOneSkillGeneAtMost) {
    Enemy_Data row;
    row.unique_gene_pool = {gene(Gene_Name::流星之王)};
    row.Uncommon_Data_pool = {gene(Gene_Name::雷电), gene(Gene_Name::重力)};
    row.normal_Data_pool = {gene(Gene_Name::喷火), gene(Gene_Name::冰冻)};
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        platform::random().seed(seed);
        const auto drawn = row.Get_Random_Gene();
        EXPECT_EQ(drawn.size(), 1u) << "every gene here is a skill";
    }
}

// The yield excludes its upper bound; the count a body records includes it.
TEST(EnemyDataTest, ResearchYieldExcludesItsUpperBound) {
    // With the range 2 to 5 the yield is 2, 3 or 4 items while a body may record 2 to 5. When both
    // ends are 3, excluding the upper one would leave nothing, and the yield is still 3.
    const struct {
        Count_Range range;
        int low, high;
    } cases[] = {{{2, 5}, 2, 4}, {{2, 4}, 2, 3}, {{3, 3}, 3, 3}};
    Material_Data meat;
    meat.material_Type = Material_type::像肉的东西;
    for (const auto& c : cases) {
        Enemy_Data row;
        row.exter_count = c.range;
        std::set<size_t> seen;
        std::set<int> recorded;
        // Both ends of each range must turn up at least once over these seeds, so far fewer of
        // them could miss one and fail the test.
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            platform::random().seed(seed);
            const auto items = row.Get_Reward_Count(meat);
            seen.insert(items.size());
            for (const auto& item : items) EXPECT_EQ(item, meat);
            recorded.insert(row.Make_Dead_Body(meat, {}).mater_Count);
        }
        // The sets are sorted, so the first element is the smallest count seen and the last one
        // the largest.
        EXPECT_EQ(*seen.begin(), static_cast<size_t>(c.low));
        EXPECT_EQ(*seen.rbegin(), static_cast<size_t>(c.high));
        EXPECT_EQ(*recorded.begin(), c.range.x);
        EXPECT_EQ(*recorded.rbegin(), c.range.y);
    }
}

}  // namespace
