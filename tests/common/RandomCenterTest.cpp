/*
 * Checks the shared random source: a seed repeats its sequence, integer ranges leave out their
 * maximum, float ranges stay within both ends, and a drawn list holds no duplicates. Each test
 * works on the one instance and seeds it first, so its results do not depend on which tests ran
 * earlier.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/RandomCenter.h"

namespace holdout {
namespace {

TEST(RandomCenter, SameSeedSameNumbers) {
    RandomCenter& random = RandomCenter::Instance();
    EXPECT_EQ(&random, &RandomCenter::Instance());
    random.InitState(42);
    std::vector<int> first{random.GetIntRange(0, 1000), random.GetIntRange(0, 1000), random.GetIntRange(0, 1000)};
    random.InitState(42);
    std::vector<int> again{random.GetIntRange(0, 1000), random.GetIntRange(0, 1000), random.GetIntRange(0, 1000)};
    EXPECT_EQ(first, again);
}

TEST(RandomCenter, IntRangeExcludesMaxAndReachesEveryValue) {
    RandomCenter& random = RandomCenter::Instance();
    random.InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Three values can come up, 999996 to 999998. With 2000 draws, missing one of them is
        // practically impossible, and the fixed seed makes the outcome repeatable.
        int v = random.GetIntRange(999996, 999999);
        ASSERT_GE(v, 999996);
        ASSERT_LT(v, 999999);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(random.GetIntRange(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(random.GetIntRange(5, 2), 5);
    // The span is 4294967295, more than an int holds, so subtracting the minimum from the maximum
    // in int would overflow.
    int wide = random.GetIntRange(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
}

TEST(RandomCenter, FloatsStayInsideTheirClosedRange) {
    RandomCenter& random = RandomCenter::Instance();
    random.InitState(3);
    for (int i = 0; i < 1000; ++i) {
        float unit = random.GetRandom();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        float f = random.GetFloatRange(-2, 3);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
}

TEST(RandomCenter, RandomListIsDistinctOrTheWholeRangeInOrder) {
    RandomCenter& random = RandomCenter::Instance();
    random.InitState(9);
    // Asking for at least as many values as the range holds gives the range itself: 10 out of five
    // values gives 0 to 4, without padding or repeats.
    EXPECT_EQ(random.GetRandomList(0, 5, 10), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(random.GetRandomList(3, 6, 3), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(random.GetRandomList(4, 2, 1).empty());

    std::vector<int> picked = random.GetRandomList(0, 100, 10);
    ASSERT_EQ(picked.size(), 10u);
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 10u);
    for (int v : picked) EXPECT_TRUE(v >= 0 && v < 100) << v;
}

}  // namespace
}  // namespace holdout
