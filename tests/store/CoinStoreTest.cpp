// The coin store of the real menu: opening it from the loadout, buying a pack through the deposit
// screen, and free coins for a watched advertisement counted up on the reward screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menus/MenuFixture.h"
#include "payment/DepositInfoUI.h"
#include "payment/ChargeLedger.h"
#include "platform/services/SimulatedAdServices.h"
#include "platform/ui/Button.h"
#include "store/RewardUIController.h"
#include "store/ShopCoins.h"

namespace holdout::testing {
namespace {

// Drives the menu's coin store with clicks and simulated time, then checks the saved balance, the
// texts and which panels show. A purchase goes from a pack button to the deposit screen's
// commodity, and the outcome reported to the charge ledger decides whether money changes. Free
// coins go from a click that sets a static request flag, through the advertisement's completion,
// to a reward screen that credits after its count has begun. The amount is drawn at random, so the
// tests accept this set of rewards instead of one number.
const std::set<int> kFreeCoins{20, 25, 30, 35, 40, 45, 50};

struct CoinStore : MenuFixture {
    SimulatedAdServices* ads = nullptr;

    void SetUp() override {
        MenuFixture::SetUp();
        ads = &engine.AddSystem<SimulatedAdServices>(engine.clock());  // a system: outlives the menu's objects
        MobileServices::Install(ads);
        // The flag is static and keeps its value from one test to the next, so a request left
        // pending would pay out in the wrong test.
        ShopCoins::isClickFreeCoins = 0;
    }
    // The loadout with `money` coins, and the store opened from it.
    void OpenStore(int money) {
        // The profile is filled before the menu opens, so the menu starts out with this balance.
        ProfileStore::WriteInt("FirstOnApp", 1);
        ProfileStore::WriteInt("Sound", 1);
        ProfileStore::WriteInt("Money", money);
        Open();
        RunFor(0.1);
        // The title is swapped for the loadout directly, without the clicks a player would need.
        Find("panel_Title").SetActive(false);
        Find("panel_PickGun", true).SetActive(true);
        RunFor(0.6);
        Click("btn_ShopCoins");
    }
    ShopCoins& Store() { return *Find("panel_ShopCoins").GetComponent<ShopCoins>(); }
    RewardUIController& RewardScreen() { return *Find("rewardUI", true).GetComponent<RewardUIController>(); }
};

TEST_F(CoinStore, OpensOverTheLoadoutWithTheBalanceGroupedAndPopsIn) {
    OpenStore(1234567);
    EXPECT_EQ(Text("panel_ShopCoins/panel_IAP/panel_Money/CoinTex"), "1,234,567");
    // Read before any further time is run; half a second later the scale must be exactly 1.
    EXPECT_GT(Find("panel_IAP").transform().localScale().x, 1.1f) << "starts large";
    RunFor(0.5);
    EXPECT_EQ(Find("panel_IAP").transform().localScale(), Vec2(1, 1));
    for (int pack = 1; pack <= 6; ++pack) EXPECT_TRUE(Shown("IAP" + std::to_string(pack)));
    EXPECT_EQ(Text("IAP2/Text"), "$10");
    EXPECT_EQ(Text("Pack2/text_Coins"), "12,000");
    Click("BackBtn");
    EXPECT_FALSE(Shown("panel_ShopCoins"));
    EXPECT_TRUE(Shown("panel_PickGun"));
}

TEST_F(CoinStore, APaidCoinPackIsCreditedOnceAndBothCoinTextsShowIt) {
    OpenStore(500);
    Click("IAP2");
    const Commodity& bought = DepositInfoUI::Instance()->commodity();
    EXPECT_EQ(bought.productId, "12000COINS");
    EXPECT_EQ(bought.amount, 10);
    EXPECT_TRUE(Shown("DepositInfoUI"));
    EXPECT_EQ(Text("DepositInfoUI/No_Main/Info/Amount/Value"), "$10");
    // Sounds heard so far are skipped below, so the comparison covers only what the charge caused:
    // one take_money for two success reports.
    std::size_t before = Played().size();
    ASSERT_TRUE(ChargeLedger::Open("order-1", bought.productId, ChargeLedger::kPayCenter));
    ChargeLedger::Succeed("order-1", bought);
    ChargeLedger::Succeed("order-1", bought);  // reported twice: credited once
    // 500 + 12000. Crediting the repeated report as well would give 24500.
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 12500);
    EXPECT_FALSE(db->hasUnsavedWrites());
    EXPECT_EQ(Text("panel_ShopCoins/panel_IAP/panel_Money/CoinTex"), "12,500");
    EXPECT_EQ(Text("panel_PickGun/panel_Box/panel_Money/money"), "12,500");
    std::vector<std::string> sounds = Played();
    EXPECT_EQ(std::vector<std::string>(sounds.begin() + static_cast<long>(before), sounds.end()),
              (std::vector<std::string>{"take_money"}));
    EXPECT_TRUE(Logged("OnChargeSuccess productId = 12000COINS"));

    // A new order id, since order-1 is already settled and a repeated report on it changes
    // nothing.
    ASSERT_TRUE(ChargeLedger::Open("order-2", bought.productId, ChargeLedger::kPayCenter));
    ChargeLedger::Fail("order-2", bought, 2, "", true, true);
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 12500);
    EXPECT_TRUE(Logged("OnChargeFailed productId = 12000COINS"));
}

TEST_F(CoinStore, FreeCoinsAreOfferedExactlyWhileAnAdvertisementIsReady) {
    OpenStore(0);
    EXPECT_TRUE(Find("IAPFreeCoins").GetComponent<Button>()->interactable());
    MobileServices::Install(nullptr);  // the stand-in never has one
    // Gives the button a moment to notice that no advertisement is ready. The click that follows
    // must then leave the request flag at 0.
    RunFor(0.05);
    EXPECT_FALSE(Find("IAPFreeCoins").GetComponent<Button>()->interactable());
    Click("IAPFreeCoins");
    EXPECT_EQ(ShopCoins::isClickFreeCoins, 0);
}

TEST_F(CoinStore, AWatchedAdvertisementCountsUpFreeCoinsThatCannotBeCutShortOrRestarted) {
    OpenStore(1000);
    Click("IAPFreeCoins");
    EXPECT_EQ(ShopCoins::isClickFreeCoins, 1);
    EXPECT_TRUE(ads->adPlaying());
    RunFor(SimulatedAdServices::kAdSeconds);
    ASSERT_TRUE(Shown("rewardUI"));
    EXPECT_EQ(ShopCoins::isClickFreeCoins, 0);
    EXPECT_TRUE(Shown("GiftBox"));
    EXPECT_FALSE(Shown("congratsText"));

    // While the gift box shakes and while the coins count (2.15 s on, 20 to 50 frames long),
    // closing and starting again are ignored and nothing is credited yet.
    RewardUIController& screen = RewardScreen();
    // The waits add up: the first check falls at about 1.0 s, while the box shakes, and the second
    // at about 2.2 s, just after the count has begun.
    for (double wait : {1.0, 1.2}) {
        RunFor(wait);
        // Three ways of closing are tried, then a restart. Its 1000 lies outside the possible
        // rewards, so it would show in the balance if it ever ran.
        screen.Close();
        Click("rewardUI");
        Store().HideRewardUI();
        screen.Reward(1000);
        EXPECT_TRUE(Shown("rewardUI")) << wait;
        EXPECT_TRUE(Shown("rewardUIBG")) << wait;
        EXPECT_EQ(ProfileStore::ReadInt("Money"), 1000) << wait;
    }
    EXPECT_TRUE(Shown("rewardText")) << "counting";
    RunFor(1.5);  // credited, congratulations, the end of the count-up
    int reward = ProfileStore::ReadInt("Money") - 1000;
    EXPECT_TRUE(kFreeCoins.contains(reward)) << reward;
    EXPECT_EQ(Text("rewardText"), std::to_string(reward));
    EXPECT_FALSE(db->hasUnsavedWrites());
    EXPECT_TRUE(Shown("congratsText"));
    RunFor(1.5);
    EXPECT_FALSE(Shown("rewardUI")) << "closes itself";
    EXPECT_FALSE(Shown("rewardUIBG"));
    // The reward always has two digits, so joining the texts works: 35 gives "1,035".
    EXPECT_EQ(Text("CoinTex"), "1,0" + std::to_string(reward));
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 1000 + reward) << "the ignored Reward(1000) never ran";
}

TEST_F(CoinStore, TheCountedScreenClosesOnATapOnceTheCountIsDone) {
    OpenStore(0);
    // Sets the request and reports the completion by hand, so no advertisement has to play first.
    ShopCoins::isClickFreeCoins = 1;
    ads->rewardedAdCompleted();
    RunFor(4.3);  // shake, burst, up to 50 frames of count, credit and congratulations
    // The same tap was ignored during the count in the test above; it closes the screen only once
    // this flag has cleared.
    ASSERT_FALSE(RewardScreen().isRewarding);
    Click("rewardUI");
    EXPECT_FALSE(Shown("rewardUI"));
    EXPECT_FALSE(Shown("rewardUIBG"));
    EXPECT_TRUE(kFreeCoins.contains(ProfileStore::ReadInt("Money")));
}

TEST_F(CoinStore, AdvertisementsForOtherScreensOrSkippedOnesGiveNoFreeCoins) {
    OpenStore(0);
    ads->rewardedAdCompleted();  // asked for by nobody here
    RunFor(0.1);
    EXPECT_FALSE(Shown("rewardUI"));
    Click("IAPFreeCoins");
    // The skip withdraws the request, so the completion reported next finds nobody waiting and
    // pays nothing.
    ads->rewardedAdSkipped();
    EXPECT_EQ(ShopCoins::isClickFreeCoins, 0);
    ads->rewardedAdCompleted();
    RunFor(0.1);
    EXPECT_FALSE(Shown("rewardUI"));
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 0);
}

}  // namespace
}  // namespace holdout::testing
