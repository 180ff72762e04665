// The free-coins reward: 20 to 50 in fives, drawn by the game's seedable generator.
#include <gtest/gtest.h>

#include <map>

#include "common/RandomCenter.h"
#include "store/ShopCoins.h"

namespace holdout {
namespace {

TEST(FreeCoinsDraw, OnlyTheSevenFivesComeAndFiftyIsTheRareOne) {
    RandomCenter::Instance().InitState(20240611);
    ShopCoins store;
    constexpr int kDraws = 31000;  // 1000 per value of the underlying 31
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[store.DrawFreeCoins()];
    ASSERT_EQ(seen.size(), 7u);
    for (auto [coins, count] : seen) {
        int expected = coins == 50 ? 1000 : 5000;
        EXPECT_TRUE(coins >= 20 && coins <= 50 && coins % 5 == 0) << coins;
        EXPECT_NEAR(count, expected, expected == 1000 ? 160 : 330) << coins;  // five standard deviations
    }
}

}  // namespace
}  // namespace holdout
