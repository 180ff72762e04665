// A paid pack is on the disk, with its order's mark, before any screen shows the new balance: a
// crash after the player saw it can neither take it back nor have it credited again.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "payment/ChargeLedger.h"
#include "payment/FunctionDefine.h"
#include "platform/core/EngineFixture.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "store/AllServicesControls.h"
#include "store/CoinText.h"
#include "store/InAppPurchasing.h"
#include "support/TempFolder.h"

namespace holdout::testing {
namespace {

struct CreditOnDisk : EngineFixture {
    TempFolder dir;
    std::filesystem::path file = dir / "profile.db";
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::Open(file);

    void SetUp() override {
        ASSERT_TRUE(profile);
        EngineFixture::SetUp();
        ProfileStore::Install(*profile);
        scene->CreateObject("FunctionDefine").AddComponent<FunctionDefine>();
        GameObject& hub = scene->CreateObject("AllServicesControls");
        hub.AddComponent<AllServicesControls>();
        hub.AddComponent<InAppPurchasing>();
        Frame();
    }
    void TearDown() override { ProfileStore::Uninstall(); }
};

TEST_F(CreditOnDisk, ThePackAndItsMarkAreOnTheDiskBeforeTheBalanceIsShown) {
    ASSERT_TRUE(ChargeLedger::Open("order-1", "12000COINS", ChargeLedger::kPayCenter));
    std::optional<int> moneyOnDisk;
    std::optional<JournalState> markOnDisk;
    Event<>::Id shown = CoinTexts::Refresh.Add([&] {
        auto onDisk = ProfileDatabase::Open(file);
        ASSERT_TRUE(onDisk);
        moneyOnDisk = onDisk->ReadInt("Money");
        markOnDisk = onDisk->journal().Find("order-1")->state;
    });
    ChargeLedger::Succeed("order-1", InAppPurchasing::CommodityOf("12000COINS"));
    CoinTexts::Refresh.Remove(shown);
    EXPECT_EQ(moneyOnDisk, 12000);
    EXPECT_EQ(markOnDisk, JournalState::Credited);
}

}  // namespace
}  // namespace holdout::testing
