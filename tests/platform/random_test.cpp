/*
 * Checks the random helper by drawing many values from fixed seeds, so a failure repeats on the
 * next run.
 */
#include <gtest/gtest.h>

#include "platform/random.h"

using platform::Random;

TEST(RandomTest, RangeRules) {
    Random r(7);
    bool saw_min = false, saw_top = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = r.range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5) << "integer ranges exclude the upper bound";
        saw_min |= v == 2;
        saw_top |= v == 4;
        const float f = r.range(0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.75f);
        const int roll = r.roll();
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 100);
        const auto p = r.inside_unit_circle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    // Both 2 and 4 must have turned up, so a range that misses one of its ends fails too.
    EXPECT_TRUE(saw_min && saw_top);
    // An empty range gives its lower bound.
    EXPECT_EQ(r.range(3, 3), 3);
    EXPECT_EQ(r.range(1.0f, 1.0f), 1.0f);
}

TEST(RandomTest, IndexButLastNeverYieldsLastEntry) {
    Random r(3);
    // With one entry or none there is nothing before the last, and the answer is 0.
    EXPECT_EQ(r.index_but_last(1), 0);
    EXPECT_EQ(r.index_but_last(0), 0);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(r.index_but_last(2), 0);
        EXPECT_LT(r.index_but_last(5), 4);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}
