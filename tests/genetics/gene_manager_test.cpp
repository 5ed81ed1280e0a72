/*
 * Checks which genes a child inherits, how free slots are filled afterwards, and which rules the
 * shipped gene table must follow. The fixture builds a Gene_Manager on a small table and replaces
 * its random draws with a script, so a test spells out the decisions in order: the number of
 * inherited genes, one rarity roll for each, the picks among candidates, then the fill rolls. A
 * draw beyond the script, outside its range or left over fails the test, so the order and number
 * of draws are checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "data/Gene_Data_Table_Reader.h"
#include "data/Table_Loader.h"
#include "support/Test_Folder.h"
#include <filesystem>
#include "genetics/Gene_Manager.h"
#include "platform/log.h"

namespace {

Gene_Data gene(Gene_Name name, Gene_Rare rare, Gene_Type type, float v1 = 1) {
    Gene_Data g;
    g.Gene_ID = static_cast<int32_t>(name);
    g.gene_name = name;
    g.gene_rare = rare;
    g.gene_type = type;
    g.Value_1 = v1;
    return g;
}

const Gene_Data N1 = gene(Gene_Name::聪慧, Gene_Rare::Normal, Gene_Type::Value, 20);
const Gene_Data N2 = gene(Gene_Name::敏捷, Gene_Rare::Normal, Gene_Type::Value, 20);
const Gene_Data NS1 = gene(Gene_Name::喷火, Gene_Rare::Normal, Gene_Type::Skill);
const Gene_Data NS2 = gene(Gene_Name::吐酸, Gene_Rare::Normal, Gene_Type::Skill);
const Gene_Data B1 = gene(Gene_Name::笨猫, Gene_Rare::Bad, Gene_Type::Value, -15);
const Gene_Data B2 = gene(Gene_Name::瘦猫, Gene_Rare::Bad, Gene_Type::Value, -15);
const Gene_Data U1 = gene(Gene_Name::长寿, Gene_Rare::Uncommon, Gene_Type::Value, 20);
const Gene_Data US = gene(Gene_Name::雷电, Gene_Rare::Uncommon, Gene_Type::Skill);
const Gene_Data OPT = gene(Gene_Name::基因优化, Gene_Rare::Uncommon, Gene_Type::Other);
const Gene_Data EXP = gene(Gene_Name::基因扩容, Gene_Rare::Uncommon, Gene_Type::Other);
// Uncommon here so that the conflict pass, which walks the good genes, meets it.
const Gene_Data ALPHA = gene(Gene_Name::基因冲突_α, Gene_Rare::Uncommon, Gene_Type::Other);

class GeneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_log_to_stderr(false);
        log_id = platform::add_log_listener([this](const std::string& m, const std::string&, platform::Log_Type) { log.push_back(m); });
        Gene_Data_Table table;
        // The order matters: scripted picks are positions in the pools split from this list, so
        // the normal pool runs N1, N2, NS1, NS2.
        table.Gene_Data_List = {N1, N2, NS1, NS2, B1, B2, U1, US, OPT, EXP, ALPHA};
        table.Split_By_Rarity();
        genes.Inite_Gene_Manager(table);
        genes.draw = [this](int min, int max) {
            ranges.push_back({min, max});
            if (script.empty()) {
                ADD_FAILURE() << "unscripted draw in [" << min << ", " << max << ")";
                return min;
            }
            const int v = script.front();
            script.pop_front();
            // max is exclusive, so [1, 2) allows only 1. If max is not above min, any value from
            // min up passes.
            EXPECT_TRUE(v >= min && (v < max || max <= min)) << v << " outside [" << min << ", " << max << ")";
            return v;
        };
    }
    void TearDown() override {
        platform::remove_log_listener(log_id);
        EXPECT_TRUE(script.empty()) << script.size() << " scripted draws left over";
    }
    void inherit(const std::vector<Gene_Data>& father, const std::vector<Gene_Data>& mother, std::deque<int> draws) {
        script = std::move(draws);
        good.clear();
        bad.clear();
        genes.Get_Inherit_Gene(father, mother, bad, good);
    }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    Gene_Manager genes;
    std::deque<int> script;
    std::vector<std::pair<int, int>> ranges;
    std::vector<std::string> log;
    int log_id = 0;
    std::vector<Gene_Data> good, bad;
};

using Genes = std::vector<Gene_Data>;

TEST_F(GeneManagerTest, RarityThresholdsOfTheInheritedGene) {
    // Pool N1, B1, U1: weights 10, 5, 2 give rolls 1-58 normal, 59-88 bad, 89-100 uncommon.
    struct Case {
        int roll;
        Genes good, bad;
    };
    for (const Case& c : {Case{1, {N1}, {}}, Case{58, {N1}, {}}, Case{59, {}, {B1}}, Case{88, {}, {B1}},
                          Case{89, {U1}, {}}, Case{100, {U1}, {}}}) {
        // One gene is inherited, c.roll picks its rarity, and 31 misses the fill chance, which
        // needs 30 or less. With a single candidate of that rarity no pick is drawn.
        inherit({N1, B1, U1}, {}, {1, c.roll, 31});
        EXPECT_EQ(good, c.good) << c.roll;
        EXPECT_EQ(bad, c.bad) << c.roll;
    }
}

TEST_F(GeneManagerTest, FillThresholds) {
    // After N1: rolls 1-43 fill from the normal pool, 44-86 from the bad, 87-100 from the uncommon.
    struct Case {
        int roll;
        Genes good, bad;
    };
    for (const Case& c : {Case{43, {N1, N2}, {}}, Case{44, {N1}, {B1}}, Case{86, {N1}, {B1}}, Case{87, {N1, U1}, {}}}) {
        // Inherits N1, then 30 hits the fill chance, c.roll picks the rarity, 0 takes the first
        // gene of that pool not yet owned and 31 ends the filling. For a roll of 43 that gene is
        // N2, as N1 is taken.
        inherit({N1}, {}, {1, 1, 30, c.roll, 0, 31});
        EXPECT_EQ(good, c.good) << c.roll;
        EXPECT_EQ(bad, c.bad) << c.roll;
    }
}

TEST_F(GeneManagerTest, PoolTakesEachEqualRecordOnce) {
    Gene_Data locked = N1;
    locked.is_Lock = true;
    inherit({N1}, {N1}, {1, 1, 31});
    EXPECT_EQ(ranges.front(), std::make_pair(1, 2)) << "one gene in the pool: count is 1";
    ranges.clear();
    inherit({N1}, {locked}, {1, 1, 0, 31});
    EXPECT_EQ(ranges.front(), std::make_pair(1, 3)) << "a locked copy is another gene";
}

TEST_F(GeneManagerTest, TwoCandidatesAlwaysGiveTheFathers) {
    Gene_Manager real;
    // This manager keeps its own random draws. The father's genes lead the pool, and the pick
    // between two of one rarity must never reach the second.
    real.Inite_Gene_Manager(genes.gene_table);
    for (int i = 0; i < 200; ++i) {
        Genes g, b;
        real.Get_Inherit_Gene({N1}, {N2}, b, g);
        ASSERT_FALSE(g.empty());
        EXPECT_EQ(g.front(), N1);
    }
}

TEST_F(GeneManagerTest, OptimisedPoolInheritsNoBadGeneAndDropsFilledOnes) {
    // Pool OPT, N1 (B1 removed). Count 2: normal, then uncommon. Fill 5 - 2 + 1 = 4, all four run.
    inherit({OPT, B1}, {N1}, {2, 1, 50, 30, 50, 0, 30, 1, 0, 30, 50, 30, 95, 0});
    EXPECT_TRUE(logged("含有基因优化"));
    EXPECT_TRUE(logged("填充基因数量:4"));
    EXPECT_EQ(good, (Genes{N1, OPT, N2, U1}));
    EXPECT_TRUE(bad.empty()) << "the two filled bad genes are removed again";
}

TEST_F(GeneManagerTest, ExpansionAddsTwoSlotsEvenWhenNotInherited) {
    // One inherited gene leaves 5 - 1 = 4 slots, and EXP in the pool raises that to 6 although N1
    // is the one taken.
    inherit({EXP, N1}, {}, {1, 1, 31});
    EXPECT_EQ(good, (Genes{N1}));
    EXPECT_TRUE(logged("填充基因数量:6"));
}

TEST_F(GeneManagerTest, AtMostOneNormalSkillGene) {
    // Both parents' skills drawn as normal: the first one taken removes the other.
    inherit({NS1, NS2}, {}, {2, 1, 1, 0, 30, 1, 0, 30, 1, 30, 1, 30, 1});
    EXPECT_EQ(good, (Genes{NS1, N1, N2}));
    // A skill gene taken by filling also keeps a second one out.
    inherit({N1}, {}, {1, 1, 30, 1, 1, 30, 1, 30, 1, 30, 1});
    EXPECT_EQ(good, (Genes{N1, NS1, N2}));
    // Uncommon skills are not affected.
    inherit({NS1, US}, {}, {2, 1, 99, 30, 1, 0, 31});
    EXPECT_EQ(good, (Genes{NS1, US, N1}));
}

TEST_F(GeneManagerTest, FiveGoodGenesLeaveNoFillAndNoConflictPass) {
    // Three normal and two uncommon rolls; the three zeros pick N1, N2 and U1, while NS1 and ALPHA
    // are the last of their rarity and need no pick.
    inherit({N1, N2, U1, NS1, ALPHA}, {}, {5, 1, 1, 1, 99, 99, 0, 0, 0});
    EXPECT_EQ(good.size(), 5u);
    EXPECT_TRUE(logged("填充基因数量:0"));
    EXPECT_FALSE(logged("-------------------end--------------------"));
    EXPECT_TRUE(std::none_of(good.begin(), good.end(), [](const Gene_Data& g) { return g.is_Lock; }));
}

TEST_F(GeneManagerTest, FirstFillMissEndsTheRule) {
    // Four slots are open, but the script ends at the miss, so a second try would be an unscripted
    // draw.
    inherit({N1}, {}, {1, 1, 31});
    EXPECT_EQ(good, (Genes{N1}));
    EXPECT_FALSE(logged("填充的基因:"));
}

TEST_F(GeneManagerTest, ConflictAlphaLocksAValueGene) {
    // N1 and ALPHA are inherited, the three fills add N2, B1 and U1, and the final 1 picks N2. Its
    // locked copy goes to the end of the list, which puts U1 ahead of it.
    inherit({ALPHA, N1}, {}, {2, 1, 99, 30, 1, 0, 30, 50, 0, 30, 95, 0, 1});
    ASSERT_EQ(good.size(), 4u);
    Gene_Data locked = N2;
    locked.is_Lock = true;
    EXPECT_EQ(good, (Genes{N1, ALPHA, U1, locked}));
    EXPECT_EQ(bad, (Genes{B1}));

    // No value gene anywhere: nothing changes.
    inherit({ALPHA}, {}, {1, 1, 30, 95, 0, 31});
    EXPECT_EQ(good, (Genes{ALPHA, U1}));
}

TEST_F(GeneManagerTest, EmptyOrUniqueOnlyParentsGiveNothing) {
    // The script is empty, so giving up without a single draw is part of the check.
    inherit({}, {}, {});
    EXPECT_TRUE(good.empty());
    inherit({gene(Gene_Name::流星之王, Gene_Rare::Unique, Gene_Type::Skill)}, {}, {});
    EXPECT_TRUE(good.empty() && bad.empty());
}

TEST_F(GeneManagerTest, RandomBadGenesForAnEgg) {
    struct Case {
        std::deque<int> draws;
        Genes added;
    };
    // The first roll gives a bad gene up to 60, the second roll another up to 30. In the last case
    // 0 picks B1 and only B2 remains, so it is added without a pick.
    for (const Case& c : {Case{{61}, {}}, Case{{60, 0, 31}, {B1}}, Case{{1, 0, 30}, {B1, B2}}}) {
        Genes list{N1};
        script = c.draws;
        genes.Get_Creat_Bad_Gene(list);
        Genes expected{N1};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(list, expected);
    }
}

TEST_F(GeneManagerTest, RefillingDoesNotDoubleThePools) {
    const auto normal = genes.Normal_Gene_Pool.size();
    genes.Inite_Gene_Manager(genes.gene_table);
    EXPECT_EQ(genes.Normal_Gene_Pool.size(), normal);
}

TEST(GeneDataTable, ShippedCatalogueFollowsTheRules) {
    const auto loaded = load_table<Gene_Data_Table>();
    ASSERT_TRUE(loaded.table) << ::testing::PrintToString(loaded.problems);
    const Gene_Data_Table* table = &*loaded.table;
    EXPECT_EQ(table->Gene_Data_List.size(), 68u);
    EXPECT_EQ(table->Gene_Desction_list.size(), 68u);
    EXPECT_FALSE(table->Gene_normal_Data_List.empty());
    for (const auto& g : table->Gene_Data_List) {
        const int v = static_cast<int>(g.gene_name);
        if (v <= 15) {
            EXPECT_EQ(g.gene_type, Gene_Type::Skill) << enum_name(g.gene_name);
        }
        if (v >= 49) {
            EXPECT_EQ(g.gene_rare, Gene_Rare::Bad) << enum_name(g.gene_name);
        }
        if (g.gene_name == Gene_Name::长寿 || g.gene_name == Gene_Name::长生不老) {
            EXPECT_NE(g.gene_rare, Gene_Rare::Normal) << "starter cats keep the default lifespan";
        }
    }
}

TEST(GeneDataTable, RulesOfTheCatalogueAreChecked) {
    Temp_Folder assets;
    std::filesystem::create_directories(assets.path / "Data");
    write_text(assets.file("Data/Gene_Data_Table.json"), R"({"Gene_Data_List":[
        {"name":"笨猫","Gene_ID":49,"gene_rare":1,"gene_type":2,"gene_name":49,"Value_1":0,"gene_dection":"x"},
        {"name":"喷火","Gene_ID":1,"gene_rare":1,"gene_type":2,"gene_name":1,"Value_1":1,"gene_dection":"x"},
        {"name":"别的","Gene_ID":2,"gene_rare":1,"gene_type":1,"gene_name":1,"Value_1":1}]})");
    set_asset_dir(assets.path.string());
    const auto loaded = load_table<Gene_Data_Table>();
    set_asset_dir("");
    EXPECT_FALSE(loaded.table);
    // Messages count rows from 1. The loader must go on past the first fault and also name genes
    // that have no row at all.
    const std::string all = ::testing::PrintToString(loaded.problems);
    for (const char* part : {"row 1 (笨猫): gene_rare: a harmful gene must be Bad", "row 1 (笨猫): Value_1: must not be 0",
                             "row 2 (喷火): gene_type: a battle skill gene must be Skill", "row 3 (别的): gene_name: already has row 2",
                             "row 3 (别的): name: must be the gene's name 喷火", "row 3 (别的): gene_dection: missing", "no row for 吐酸"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

}  // namespace
