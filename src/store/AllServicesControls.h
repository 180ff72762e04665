#pragma once
// The services hub: the one persistent object between the game and the phone's services. For
// now it answers for purchases (the thirteen pack operations and the credit of a confirmed
// charge) and for the coin store's rewarded advertisement; each other service it takes on gets
// its own group of operations and its own subscriptions beside these.
//
//   AllServicesControls::Instance()->Purchase_Product_IAP2_12000Coins();

#include <optional>
#include <string>
#include <string_view>

#include "common/SceneSingleton.h"
#include "platform/core/Event.h"

namespace holdout {

class MobileServices;
struct Commodity;

class AllServicesControls final : public SceneSingleton<AllServicesControls> {
public:
    // What a confirmed charge of a catalogue product adds, and to which balance.
    struct PackCredit {
        std::string_view key;  // "Money" or "Gems"
        int amount;
    };
    // Decided by the product id alone; nothing for a name outside the catalogue.
    static std::optional<PackCredit> CreditOf(std::string_view productId);

    void OnEnable() override;
    void OnDisable() override;

    // Coin packs: the coin store's IAP1 to IAP6.
    void Purchase_Product_IAP1_5000Coins() { Purchase("5000COINS"); }
    void Purchase_Product_IAP2_12000Coins() { Purchase("12000COINS"); }
    void Purchase_Product_IAP3_30000Coins() { Purchase("30000COINS"); }
    void Purchase_Product_IAP4_70000Coins() { Purchase("70000COINS"); }
    void Purchase_Product_IAP5_150000Coins() { Purchase("150000COINS"); }
    void Purchase_Product_IAP6_400000Coins() { Purchase("400000COINS"); }
    // Gem packs: the upgrade shop's packs 1 to 7.
    void Purchase_Product_IAP7_50Gems() { Purchase("50GEMS"); }
    void Purchase_Product_IAP8_150Gems() { Purchase("150GEMS"); }
    void Purchase_Product_IAP9_400Gems() { Purchase("400GEMS"); }
    void Purchase_Product_IAP10_1000Gems() { Purchase("1000GEMS"); }
    void Purchase_Product_IAP11_2200Gems() { Purchase("2200GEMS"); }
    void Purchase_Product_IAP12_5500Gems() { Purchase("5500GEMS"); }
    void Purchase_Product_IAP12_6500Gems() { Purchase("6500GEMS"); }

    void OnPurchaseCompleted(const Commodity& commodity);
    void OnPurchaseFailed(const Commodity&, const std::string&) {}  // balances stay as they are
    void OnRestoreCompleted() {}

    // Asks the phone for a rewarded advertisement; the screen that wants its reward has set its
    // flag first, and the outcome arrives through the handlers below.
    void ShowRewardedAds();
    void OnRewardedAdCompleted();
    void OnRewardedAdSkipped();

private:
    void Purchase(std::string_view productName);
    void Subscribe();
    void Unsubscribe();

    struct Subscriptions {
        Event<const Commodity&>::Id purchaseCompleted;
        Event<const Commodity&, const std::string&>::Id purchaseFailed;
        Event<>::Id restoreCompleted;
        MobileServices* services;  // the ones subscribed to, while they are the installed ones
        Event<>::Id rewardedAdCompleted;
        Event<>::Id rewardedAdSkipped;
    };
    std::optional<Subscriptions> subscriptions_;
};

}  // namespace holdout
