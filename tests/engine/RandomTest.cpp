/*
 * Pins down the seeded random source: integer ranges are half open, float ranges may touch both
 * ends, and equal seeds replay equal numbers. Each test seeds its own generator with a fixed
 * number, so a failure repeats from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

namespace fl {
namespace {

TEST(RandomSource, IntegerRangeExcludesTheUpperBound) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(18, 20);
        ASSERT_GE(v, 18);
        ASSERT_LT(v, 20);
        seen.insert(v);
    }
    // Checks that both values really turn up; the bounds alone would pass for a constant 18.
    EXPECT_EQ(seen, (std::set<int>{18, 19}));
    EXPECT_EQ(r.Range(0, 0), 0) << "an empty range gives its lower bound";
    EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(RandomSource, FloatRangeStaysWithinBothEnds) {
    Random r(3);
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-2.0f, 2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
    }
}

TEST(RandomSource, PointsLieInsideTheUnitSphere) {
    Random r(11);
    for (int i = 0; i < 2000; ++i) ASSERT_LE(r.insideUnitSphere().length(), 1.0f + 1e-6f);
}

TEST(RandomSource, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace fl
