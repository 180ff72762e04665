// Free coins through the real binary, headless, with simulated advertisements: from the loadout
// into the coin store, a watched advertisement, the count-up and the credit.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::Named;

// One scripted run writes three dumps: the store as opened, the reward screen while it counts, and
// the store after the credit. The checks follow the coins through them, in the profile and in the
// label.
TEST(CoinStoreRun, AWatchedAdvertisementCountsUpAndCreditsFreeCoins) {
    testing::TempFolder dir;
    auto path = [&](const char* name) { return (dir / name).string(); };
    // Each line starts with its time in seconds, and the order is the path through the screens, so
    // a step moved too early would click a button that is not up yet.
    std::ofstream(path("script.txt")) << "1.5 click btn_Start\n"
                                      << "3.1 click btn_Level1\n"
                                      << "3.8 click btn_Medium\n"
                                      << "4.6 click btn_ShopCoins\n"
                                      << "5.3 dump " << path("store.json") << "\n"
                                      << "5.4 click IAPFreeCoins\n"
                                      << "9.5 dump " << path("counting.json") << "\n"
                                      << "14.5 dump " << path("credited.json") << "\n";
    // FirstOnApp and TutNum put the profile past its first run and first visit, whose starting
    // values would otherwise come into play. The 15 seconds leave room for the last dump at 14.5.
    testing::ProcessResult run = testing::RunHoldout(
        "--headless --ads simulated --seed 11 --profile " + path("p.db") +
        " --set FirstOnApp=1 --set TutNum=1 --set Money=1234567 --seconds 15 --script " + path("script.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto dump = [&](const char* name) {
        std::ifstream in(path(name));
        return json::parse(in);
    };

    json store = dump("store.json");
    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_NE(Named(store, "CoinTex"), nullptr);
    EXPECT_EQ((*Named(store, "CoinTex"))["text"], "1,234,567");
    EXPECT_EQ((*Named(store, "IAPFreeCoins"))["interactable"], true);
    json counting = dump("counting.json");
    EXPECT_NE(Named(counting, "rewardUI"), nullptr) << "the reward screen is up";
    EXPECT_EQ(counting["profile"]["Money"], 1234567) << "not credited before it is counted";

    json credited = dump("credited.json");
    // The reward is whatever was added to the starting money: 1234592 would mean 25. One of seven
    // amounts is accepted, so the test does not depend on which one the seed draws.
    int reward = credited["profile"]["Money"].get<int>() - 1234567;
    EXPECT_TRUE((std::set<int>{20, 25, 30, 35, 40, 45, 50}).contains(reward)) << reward;
    EXPECT_EQ(Named(credited, "rewardUI"), nullptr) << "closed again";
    ASSERT_NE(Named(credited, "CoinTex"), nullptr);
    // The fixed "1,234," holds because the largest reward gives 567 + 50 = 617, which does not
    // carry into the thousands.
    EXPECT_EQ((*Named(credited, "CoinTex"))["text"], "1,234," + std::to_string(567 + reward));
}

}  // namespace
}  // namespace holdout
