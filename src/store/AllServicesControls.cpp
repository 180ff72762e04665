#include "store/AllServicesControls.h"

#include "common/DebugLog.h"
#include "net/gameserver/Commodity.h"
#include "platform/services/MobileServices.h"
#include "platform/store/ProfileStore.h"
#include "scenekit/SoundManager.h"
#include "store/Balance.h"
#include "store/CoinText.h"
#include "store/InAppPurchasing.h"
#include "store/ShopCoins.h"

namespace holdout {

std::optional<AllServicesControls::PackCredit> AllServicesControls::CreditOf(std::string_view productId) {
    const std::vector<ProductData>& rows = InAppPurchasing::productDataDict();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].productId == productId)
            return PackCredit{static_cast<int>(i) < InAppPurchasing::kCoinPacks ? "Money" : "Gems", rows[i].coinCount};
    return std::nullopt;
}

void AllServicesControls::OnEnable() {
    if (Instance() == this) Subscribe();  // a duplicate is on its way out
}

void AllServicesControls::OnDisable() { Unsubscribe(); }

void AllServicesControls::Subscribe() {
    if (subscriptions_) return;
    Ref<AllServicesControls> self(this);
    MobileServices& services = MobileServices::Current();
    subscriptions_ = Subscriptions{
        InAppPurchasing::PurchaseCompleted.Add([this](const Commodity& c) { OnPurchaseCompleted(c); }, self),
        InAppPurchasing::PurchaseFailed.Add([this](const Commodity& c, const std::string& reason) { OnPurchaseFailed(c, reason); },
                                            self),
        InAppPurchasing::RestoreCompleted.Add([this] { OnRestoreCompleted(); }, self),
        &services,
        services.rewardedAdCompleted.Add([this] { OnRewardedAdCompleted(); }, self),
        services.rewardedAdSkipped.Add([this] { OnRewardedAdSkipped(); }, self),
    };
}

void AllServicesControls::Unsubscribe() {
    if (!subscriptions_) return;
    InAppPurchasing::PurchaseCompleted.Remove(subscriptions_->purchaseCompleted);
    InAppPurchasing::PurchaseFailed.Remove(subscriptions_->purchaseFailed);
    InAppPurchasing::RestoreCompleted.Remove(subscriptions_->restoreCompleted);
    // Services taken out since may be gone already (a run's end takes them out before the hub);
    // the handlers left on them die with the hub.
    if (&MobileServices::Current() == subscriptions_->services) {
        subscriptions_->services->rewardedAdCompleted.Remove(subscriptions_->rewardedAdCompleted);
        subscriptions_->services->rewardedAdSkipped.Remove(subscriptions_->rewardedAdSkipped);
    }
    subscriptions_.reset();
}

void AllServicesControls::Purchase(std::string_view productName) {
    InAppPurchasing* entry = InAppPurchasing::Instance();
    if (!entry) {
        DebugLog::LogError(std::string("AllServicesControls: no purchase entry; cannot buy ").append(productName));
        return;
    }
    entry->Purchase(productName);
}

// The balance is written and flushed before any screen shows it.
void AllServicesControls::OnPurchaseCompleted(const Commodity& commodity) {
    std::optional<PackCredit> credit = CreditOf(commodity.productId);
    if (!credit) return;
    if (SoundManager* sounds = SoundManager::instance()) sounds->SoundTakeMONEY();
    std::string key(credit->key);
    ProfileStore::WriteInt(key, AddToBalance(ProfileStore::ReadInt(key), credit->amount));
    ProfileStore::Flush();
    if (credit->key == "Money") CoinTexts::Refresh();
}

void AllServicesControls::ShowRewardedAds() { MobileServices::Current().ShowRewardedAd(); }

// The lightning strike and the upgrade shop's free gems still hear their advertisements
// themselves; here only the coin store's reward is paid.
void AllServicesControls::OnRewardedAdCompleted() {
    if (ShopCoins::isClickFreeCoins != 1) return;
    if (ShopCoins* store = ShopCoins::instance()) store->onClickFreeCoinCallBack();
}

void AllServicesControls::OnRewardedAdSkipped() { ShopCoins::isClickFreeCoins = 0; }

}  // namespace holdout
