// The purchase entry between the payment configuration and the services hub: how a charge's
// outcome comes back, is heard once, and what it credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/DepositScreen.h"
#include "menus/MenusFixture.h"
#include "payment/DepositInfoUI.h"
#include "payment/FunctionDefine.h"
#include "platform/store/ProfileStore.h"
#include "store/AllServicesControls.h"
#include "store/InAppPurchasing.h"

namespace holdout {
namespace {

// Fires charge outcomes at the payment configuration by hand and checks what the purchase entry
// makes of them: an announcement on its static events and a credit in the saved profile. The
// fixture creates the configuration and the deposit screen before the hub, one object that carries
// both the services and the entry. The starting balances are flushed, so an unsaved write seen
// later comes from the charge under test. Later tests restart, double, destroy or recreate these
// objects to check that the subscriptions between them stay single.
struct PurchaseEntry : testing::MenusFixture {
    GameObject* hub = nullptr;
    FunctionDefine* payment = nullptr;
    std::vector<std::string> completed;
    std::vector<std::string> failed;  // "product: reason"
    Event<const Commodity&>::Id completedId = 0;
    Event<const Commodity&, const std::string&>::Id failedId = 0;

    void SetUp() override {
        MenusFixture::SetUp();
        payment = &scene->CreateObject("FunctionDefine").AddComponent<FunctionDefine>();
        BuildDepositScreen(*scene);
        hub = &CreateHub();
        completedId = InAppPurchasing::PurchaseCompleted.Add([this](const Commodity& c) { completed.push_back(c.productId); });
        failedId = InAppPurchasing::PurchaseFailed.Add(
            [this](const Commodity& c, const std::string& reason) { failed.push_back(c.productId + ": " + reason); });
        ProfileStore::WriteInt("Money", 100);
        ProfileStore::WriteInt("Gems", 7);
        ProfileStore::Flush();
        // Lets the new components start, so the entry is listening before a test reports an
        // outcome.
        Frame();
    }
    void TearDown() override {
        // The events are static and both handlers capture this fixture, so they must be removed
        // before it is destroyed.
        InAppPurchasing::PurchaseCompleted.Remove(completedId);
        InAppPurchasing::PurchaseFailed.Remove(failedId);
        MenusFixture::TearDown();
    }
    GameObject& CreateHub() {
        GameObject& object = scene->CreateObject("AllServicesControls");
        object.AddComponent<AllServicesControls>();
        object.AddComponent<InAppPurchasing>();
        return object;
    }
    // Reports the success straight to the configuration, without going through the deposit screen.
    void Succeed(const char* product) { payment->OnChargeSucc(InAppPurchasing::CommodityOf(product)); }
};

TEST_F(PurchaseEntry, ASuccessCreditsItsPackOnceAndFlushes) {
    struct Case {
        const char* product;
        int money, gems;
    };
    int money = 100, gems = 7;
    // The totals run on from case to case: 12100 coins after the first, then 507 and 50507 gems.
    // GOLDENGUN credits nothing but is still announced as completed.
    for (Case c : {Case{"12000COINS", 12000, 0}, Case{"50GEMS", 0, 500}, Case{"6500GEMS", 0, 50000}, Case{"GOLDENGUN", 0, 0}}) {
        Succeed(c.product);
        money += c.money;
        gems += c.gems;
        EXPECT_EQ(ProfileStore::ReadInt("Money"), money) << c.product;
        EXPECT_EQ(ProfileStore::ReadInt("Gems"), gems) << c.product;
        EXPECT_FALSE(db->hasUnsavedWrites()) << c.product;
    }
    EXPECT_EQ(completed, (std::vector<std::string>{"12000COINS", "50GEMS", "6500GEMS", "GOLDENGUN"}));
}

TEST_F(PurchaseEntry, AFailedChargeCreditsNothingAndSaysWhy) {
    payment->OnChargeFailed(InAppPurchasing::CommodityOf("400000COINS"), 2, "order status 2", true);
    // Listeners get the fixed text "charge failed", not the "order status 2" passed in with the
    // failure.
    EXPECT_EQ(failed, (std::vector<std::string>{"400000COINS: charge failed"}));
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 100);
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 7);
}

TEST_F(PurchaseEntry, ARestartedOrSecondEntryStillHearsEachOutcomeOnce) {
    InAppPurchasing& entry = *hub->GetComponent<InAppPurchasing>();
    // The start is reset while the hub is inactive, so activating it runs the start again. If that
    // subscribed a second time, one success would credit 10000 instead of 5000.
    hub->SetActive(false);
    entry.ResetStart();
    hub->SetActive(true);
    Frame();
    ASSERT_TRUE(entry.started());
    GameObject& second = scene->CreateObject("SecondEntry");
    second.AddComponent<InAppPurchasing>();
    Frame();
    // The first entry stays the instance; the second must neither replace it nor listen as well.
    EXPECT_EQ(InAppPurchasing::Instance(), &entry);

    Succeed("5000COINS");
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 5100);
    payment->OnChargeFailed(InAppPurchasing::CommodityOf("5000COINS"), 9, "", true);
    EXPECT_EQ(failed.size(), 1u);
}

TEST_F(PurchaseEntry, AGoneEntryLeavesNoHandlersBehind) {
    Destroy(*hub);
    Frame();
    EXPECT_TRUE(payment->chargeSuccessCallBackParams1.Empty());
    EXPECT_TRUE(payment->chargeFailCallBackParams1.Empty());
    EXPECT_EQ(InAppPurchasing::Instance(), nullptr);
    // With the entry gone the success reaches nobody, so the balance stays at 100.
    Succeed("5000COINS");
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 100);
}

// A payment configuration made after the entry started is taken up by the next purchase, so the
// pack paid for there is still credited.
TEST_F(PurchaseEntry, APaymentConfigurationMadeLaterHearsTheNextPurchase) {
    // Both objects go and the hub is made again alone, so the new entry starts with no
    // configuration to listen to.
    Destroy(payment->gameObject());
    Destroy(*hub);
    Frame();
    hub = &CreateHub();
    Frame();
    payment = &scene->CreateObject("FunctionDefine").AddComponent<FunctionDefine>();
    Frame();
    // This purchase is what connects the entry to the new configuration; the success reported
    // below would otherwise go unheard and leave 100 coins.
    AllServicesControls::Instance()->Purchase_Product_IAP1_5000Coins();
    EXPECT_EQ(DepositInfoUI::Instance()->commodity().productId, "5000COINS");
    payment->OnChargeSucc(DepositInfoUI::Instance()->commodity());
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 5100);
}

}  // namespace
}  // namespace holdout
