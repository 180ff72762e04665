// The shop's parts that the headless runs cannot reach: rewarded advertisements (the stand-in
// never has one ready), the products of the gem packs and the first-visit tower stats.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/DepositScreen.h"
#include "app/scenes/StoreServices.h"
#include "menus/InitMachineInfo.h"
#include "menus/MenusFixture.h"
#include "menus/SceneShopController.h"
#include "platform/services/MobileServices.h"
#include "payment/DepositInfoUI.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

// An advertisement service whose rewarded ad is ready and ends when the test says so.
struct ReadyAds final : MobileServices {
    void ShowInterstitial() override {}
    bool IsRewardedAdReady() const override { return true; }
    // Showing only counts. The ad stays open until a test calls rewardedAdCompleted or
    // rewardedAdSkipped, so the state between the request and its end can be checked.
    void ShowRewardedAd() override { ++shown; }
    void LoadRewardedAd() override {}
    int shown = 0;
};

struct Shop : testing::MenusFixture {
    ReadyAds ads;
    SceneShopController* shop = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        MobileServices::Install(&ads);
        // The flag is static and outlives a test, so a request left open by one test would
        // otherwise carry over into the next.
        SceneShopController::isWatchVideoAds = 0;
        CreateStoreServices(*scene);  // the hub pays the shop's advertisements
        shop = &scene->CreateObject("Canvas").AddComponent<SceneShopController>();
        shop->FreeGemBtn1 = &AddButton("FreeGemBtn1");
        // A known balance to count from: one paid advertisement must give 10 + 5 = 15.
        ProfileStore::WriteInt("Gems", 10);
    }
    void TearDown() override {
        // The installed service is a member of this fixture, so it is taken out before the fixture
        // and its ads object go away.
        MobileServices::Install(nullptr);
        MenusFixture::TearDown();
    }
};

TEST_F(Shop, ACompletedRewardedAdGivesFiveGemsEvenAfterTheShopIsGone) {
    Frame();
    EXPECT_TRUE(shop->FreeGemBtn1->interactable());
    shop->VideoAds();
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(SceneShopController::isWatchVideoAds, 1);
    // The shop is gone before the ad ends, so the reward cannot depend on the shop object; the
    // flag that marks the request is static and still there.
    Destroy(shop->gameObject());
    Frame();
    ads.rewardedAdCompleted();
    ads.rewardedAdCompleted();  // a stray second completion pays nothing more
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 15);
    EXPECT_EQ(SceneShopController::isWatchVideoAds, 0);
}

TEST_F(Shop, ASkippedOrMissingAdGivesNothing) {
    shop->VideoAds();
    // The skip closes the request, so the completion that follows finds nothing to pay and the
    // balance stays at 10.
    ads.rewardedAdSkipped();
    ads.rewardedAdCompleted();
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 10);
    EXPECT_EQ(SceneShopController::isWatchVideoAds, 0);

    MobileServices::Install(nullptr);  // the stand-in: never ready
    // The button's state is refreshed as frames run, so one must pass after the service changes.
    Frame();
    EXPECT_FALSE(shop->FreeGemBtn1->interactable());
    // Called directly, past the disabled button: VideoAds must itself leave the flag at 0 and
    // request nothing when no ad is ready.
    shop->VideoAds();
    EXPECT_EQ(SceneShopController::isWatchVideoAds, 0);
    EXPECT_EQ(StandInServices::Shared().rewardedAdsRequested(), 0);
}

TEST_F(Shop, GemPacksOpenTheDepositScreenForTheirProducts) {
    BuildDepositScreen(*scene);
    Frame();
    DepositInfoUI& deposit = *DepositInfoUI::Instance();
    const char* products[] = {"50GEMS", "150GEMS", "400GEMS", "1000GEMS", "2200GEMS", "5500GEMS", "6500GEMS"};
    // Packs count from 1 and the array from 0, so pack 3 is checked against products[2],
    // "400GEMS".
    for (int pack = 1; pack <= 7; ++pack) {
        shop->IAP_Gems(pack);
        EXPECT_EQ(deposit.commodity().productId, products[pack - 1]) << pack;
    }
    // Both calls must leave the deposit screen on the product that pack 7 set last.
    for (int pack : {0, 8}) shop->IAP_Gems(pack);
    EXPECT_EQ(deposit.commodity().productId, "6500GEMS") << "no pack outside 1 to 7";
}

TEST_F(Shop, ALateClickOnAFullTypeBuysNoSixthStar) {
    const TowerType& machine = *TowerTypeOf(1);
    // Only the first slot is wired; it belongs to type 1, as types count from 1 and slots from 0.
    TowerUpgrade& upgrade = shop->towers[0];
    upgrade.starKey = machine.starKey;
    upgrade.damageKey = machine.damageKey;
    upgrade.rateKey = machine.intervalKey;
    // Five stars is the full state. The purse holds 5000 gems, so the test is about the star limit
    // and not an empty purse.
    ProfileStore::WriteFloat(machine.starKey, 5);
    ProfileStore::WriteFloat(machine.damageKey, 1.6f);
    ProfileStore::WriteInt("Gems", 5000);
    // Type 1 is the full one, and 0 and 11 have no wired slot here. None of the three calls may
    // change the gems, the stars or the damage.
    for (int type : {1, 0, 11}) shop->ClickButtonUpgrade(type);
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 5000);
    EXPECT_EQ(ProfileStore::ReadFloat(machine.starKey), 5.0f);
    EXPECT_EQ(ProfileStore::ReadFloat(machine.damageKey), 1.6f);
}

TEST_F(Shop, FirstVisitGivesNeutralTowerStatsOnlyUntilTheLevelMapOpened) {
    for (int visited : {0, 1}) {
        // Each round starts from an empty profile, or the values written in round 0 would still be
        // there in round 1 and hide whether the component wrote them again.
        ProfileStore::ClearAll();
        ProfileStore::WriteInt("TutNum", visited);
        ProfileStore::WriteInt("Gems", 40);
        scene->CreateObject("InitMachineInfo").AddComponent<InitMachineInfo>();
        Frame();
        // With TutNum 0 the 40 gems are reset to 0, the damage becomes 1 and the star key exists.
        // With TutNum 1 the gems stay and the damage reads 0 because nothing wrote it.
        EXPECT_EQ(ProfileStore::ReadInt("Gems"), visited ? 40 : 0) << visited;
        EXPECT_EQ(ProfileStore::ReadFloat("Machine7Damage"), visited ? 0.0f : 1.0f) << visited;
        EXPECT_EQ(ProfileStore::HasKey("StarTesla"), !visited) << visited;
    }
}

}  // namespace
}  // namespace holdout
