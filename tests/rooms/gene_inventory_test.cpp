// The gene inventory and the egg design loaded from it.
#include <gtest/gtest.h>

#include "data/Game_Tables.h"
#include "rooms/Gene_Inventory.h"

namespace {

class GeneInventoryTest : public ::testing::Test {
protected:
    // Returns a copy, so a test may change the record without touching the table. The name must be
    // in the table, as the result of Find is dereferenced unchecked.
    static Gene_Data gene(Gene_Name name) { return *game_tables().genes.Find(name); }
    // Value_1 of this gene is the number of slots it adds while loaded.
    static Gene_Data expander(float slots) {
        Gene_Data g = gene(Gene_Name::基因扩容);
        g.Value_1 = slots;
        return g;
    }
    // A spent gene has no free entry at all, so null is read as a count of 0.
    int free_count(const Gene_Data& g) const {
        const Gene_Item* e = inventory.Free_Entry(g);
        return e ? e->Contain_Count : 0;
    }
    void own(std::initializer_list<Gene_Data> genes) {
        for (const Gene_Data& g : genes) inventory.Get_New_Gene(g);
    }
    Gene_Inventory inventory;
};

TEST_F(GeneInventoryTest, IntakeDropsNullAndBadAndStopsAt999) {
    // The empty record and 笨猫 are both turned away, which leaves one entry from three genes.
    own({Gene_Data{}, gene(Gene_Name::笨猫), gene(Gene_Name::聪慧)});
    EXPECT_EQ(inventory.All_Gene_dict.size(), 1u);
    // One is owned already, so this would make 1201 without the limit.
    for (int i = 0; i < 1200; ++i) inventory.Get_New_Gene(gene(Gene_Name::聪慧));
    EXPECT_EQ(inventory.Owned_Entry(gene(Gene_Name::聪慧))->Contain_Count, 999);
    Gene_Data other = gene(Gene_Name::聪慧);
    other.Value_1 += 1;  // same name, another record: its own entry
    inventory.Get_New_Gene(other);
    EXPECT_EQ(inventory.All_Gene_dict.size(), 2u);
}

TEST_F(GeneInventoryTest, SlotsSkillAndNameLimitWhatLoads) {
    // 聪慧 is owned twice, so when its second load is refused below, the reason is the repeated name
    // and not a lack of stock.
    own({gene(Gene_Name::喷火), gene(Gene_Name::冰冻), gene(Gene_Name::聪慧), gene(Gene_Name::聪慧), gene(Gene_Name::敏捷),
         gene(Gene_Name::好战), gene(Gene_Name::强健)});
    EXPECT_TRUE(inventory.Load_Gene(gene(Gene_Name::喷火)));
    EXPECT_TRUE(inventory.Free_Entry(gene(Gene_Name::冰冻))->On_Lock) << "every skill greys out";
    EXPECT_FALSE(inventory.Load_Gene(gene(Gene_Name::冰冻))) << "one skill gene at most";
    EXPECT_TRUE(inventory.Load_Gene(gene(Gene_Name::聪慧)));
    EXPECT_FALSE(inventory.Load_Gene(gene(Gene_Name::聪慧))) << "a name once";
    EXPECT_TRUE(inventory.Load_Gene(gene(Gene_Name::敏捷)));
    EXPECT_TRUE(inventory.Load_Gene(gene(Gene_Name::好战)));
    // 喷火, 聪慧, 敏捷 and 好战 fill the four slots.
    EXPECT_FALSE(inventory.Load_Gene(gene(Gene_Name::强健))) << "four slots";
    EXPECT_EQ(free_count(gene(Gene_Name::敏捷)), 0);
    EXPECT_EQ(inventory.Free_Entry(gene(Gene_Name::敏捷)), nullptr) << "a spent entry goes";

    EXPECT_TRUE(inventory.Unload_Gene(gene(Gene_Name::敏捷)));
    EXPECT_EQ(free_count(gene(Gene_Name::敏捷)), 1) << "and comes back with one";
    EXPECT_EQ(inventory.Loaded_Count(), 3) << "a gene that still fits takes nothing else with it";
    // The lock on skills follows the loaded skill gene, so unloading 敏捷 does not lift it;
    // unloading 喷火 does.
    EXPECT_TRUE(inventory.Free_Entry(gene(Gene_Name::冰冻))->On_Lock) << "the skill gene is still loaded";
    EXPECT_TRUE(inventory.Unload_Gene(gene(Gene_Name::喷火)));
    EXPECT_FALSE(inventory.Free_Entry(gene(Gene_Name::冰冻))->On_Lock);
}

TEST_F(GeneInventoryTest, ExpanderAddsSlotsAndTakesTheSurplusBackFromTheEnd) {
    const Gene_Data big = expander(2);
    // 长寿 is owned but never loaded; the other six are what fills the six slots.
    own({big, gene(Gene_Name::聪慧), gene(Gene_Name::敏捷), gene(Gene_Name::好战), gene(Gene_Name::强健),
         gene(Gene_Name::贵血), gene(Gene_Name::长寿)});
    ASSERT_TRUE(inventory.Load_Gene(big));
    // 4 base slots + 2; the expander takes one of the six itself, which leaves room for the five
    // genes loaded next.
    EXPECT_EQ(inventory.Cur_load_Gene_Base_Count, 6);
    for (Gene_Name n : {Gene_Name::聪慧, Gene_Name::敏捷, Gene_Name::好战, Gene_Name::强健, Gene_Name::贵血})
        ASSERT_TRUE(inventory.Load_Gene(gene(n)));
    // Five genes remain for four slots, so the last one loaded, 贵血, goes back to the free list and
    // the others keep their order.
    ASSERT_TRUE(inventory.Unload_Gene(big));
    EXPECT_EQ(inventory.Cur_load_Gene_Base_Count, 4);
    const std::vector<Gene_Data> kept{gene(Gene_Name::聪慧), gene(Gene_Name::敏捷), gene(Gene_Name::好战),
                                      gene(Gene_Name::强健)};
    EXPECT_EQ(inventory.Load_gene_list, kept);
    EXPECT_EQ(free_count(gene(Gene_Name::贵血)), 1);
}

TEST_F(GeneInventoryTest, ExpanderAloneUnloadsCleanly) {
    own({expander(1)});
    ASSERT_TRUE(inventory.Load_Gene(expander(1)));
    // The edge case of the surplus rule: once the expander is out the design is empty, so there is
    // nothing to take back. A freshly built record matches the loaded one because genes compare by
    // value.
    EXPECT_TRUE(inventory.Unload_Gene(expander(1)));
    EXPECT_EQ(inventory.Loaded_Count(), 0);
    EXPECT_EQ(inventory.Cur_load_Gene_Base_Count, 4);
}

TEST_F(GeneInventoryTest, CreatingTakesTheDesignOutOfTheOwnedListAndSavesTheRest) {
    own({gene(Gene_Name::聪慧), gene(Gene_Name::聪慧), gene(Gene_Name::喷火)});
    ASSERT_TRUE(inventory.Load_Gene(gene(Gene_Name::聪慧)));
    ASSERT_TRUE(inventory.Load_Gene(gene(Gene_Name::喷火)));
    EXPECT_EQ(inventory.Owned_Entry(gene(Gene_Name::聪慧))->Contain_Count, 2) << "loading alone spends nothing";
    // The owned count drops only here: 聪慧 goes from 2 to 1, and 喷火 from 1 to 0, so its entry
    // disappears. The design is empty afterwards, which frees the names and the skill lock.
    const std::vector<Gene_Data> design = inventory.Take_Design();
    EXPECT_EQ(design.size(), 2u);
    EXPECT_EQ(inventory.Owned_Entry(gene(Gene_Name::喷火)), nullptr);
    EXPECT_FALSE(inventory.Free_Entry(gene(Gene_Name::聪慧))->On_Lock);

    Gene_Inventory restored;
    restored.Restore(inventory.Save());
    EXPECT_EQ(restored.Save(), inventory.Save());
    // The free list is ready after Restore too, with the one 聪慧 left over.
    EXPECT_EQ(restored.Free_Entry(gene(Gene_Name::聪慧))->Contain_Count, 1);
}

}  // namespace
