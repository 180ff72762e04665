/*
 * Connects the game to purchases, advertisements, leaderboards, notifications, rating and sharing.
 * While the instance is enabled it holds one set of event handlers. A completed purchase is looked
 * up by product id, added to the "Money" or "Gems" balance, and flushed. The end of an
 * advertisement restores time and volume, then rewarded ones go through the static route table,
 * which pays or clears the screens' flags. Leaderboard calls depend on the game services being
 * initialised and read their scores from the profile at that moment.
 */
#include "store/AllServicesControls.h"

#include "common/DebugLog.h"
#include "common/HelperFuncs.h"
#include "net/gameserver/Commodity.h"
#include "platform/device/Device.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/MobileServices.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/ScreenshotSharing.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileStore.h"
#include "scenekit/SoundManager.h"
#include "store/Balance.h"
#include "store/CoinText.h"
#include "store/InAppPurchasing.h"
#include "store/ShopCoins.h"

namespace holdout {
namespace {

// Without a coin store in the scene nothing is paid and its flag stays at 1, so a later completed
// advertisement can still pay it.
void PayFreeCoins() {
    if (ShopCoins* store = ShopCoins::instance()) store->onClickFreeCoinCallBack();
}

void SetVolume(AudioSource* source, int setting) {
    if (source) source->SetVolume(static_cast<float>(setting));
}

// Both are in seconds: an hour is 3600 and a day 86400.
constexpr long long kHour = 60 * 60;
constexpr long long kDay = 24 * kHour;

constexpr const char* kShareText = "The only way to survive, is to fight to the last breath! | Link Download: ";

}  // namespace

// Slots follow the order of RewardedScreen, so the filled one must stay at kFreeCoins, index 1.
// The empty ones hold null pointers and are passed over until RouteReward fills them.
std::array<AllServicesControls::RewardRoute, AllServicesControls::kRewardedScreens> AllServicesControls::routes_{
    RewardRoute{},
    RewardRoute{&ShopCoins::isClickFreeCoins, &PayFreeCoins},
    RewardRoute{},
};

// Keeps the address of the flag, not its value, so the flag must outlive the route. A second call
// for the same screen replaces the first; a screen outside the table is ignored.
void AllServicesControls::RouteReward(RewardedScreen screen, int& pending, void (*pay)()) {
    if (screen < kRewardedScreens) routes_[screen] = RewardRoute{&pending, pay};
}

// The row's position picks the balance, so coin packs must stay ahead of gem packs in the
// catalogue. "12000COINS" is at i = 1, below kCoinPacks (6), and gives 12000 "Money"; "50GEMS" is
// at i = 6 and gives 500 "Gems".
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

void AllServicesControls::InitInstance() {
    if (!GameServices::Current().IsInitialized()) GameServices::Current().Initialize();
}

void AllServicesControls::Start() {
    LocalNotifications::Current().Initialize();
    ScheduleRepeatLocalNotification();
}

// A filled subscriptions_ means the handlers are already in place; adding a second set would
// credit each purchase twice.
void AllServicesControls::Subscribe() {
    if (subscriptions_) return;
    Ref<AllServicesControls> self(this);
    MobileServices& services = MobileServices::Current();
    // The values fill the struct by position and several ids share a type, so this order must
    // match the fields of Subscriptions; a swap could compile and later remove the wrong handler.
    subscriptions_ = Subscriptions{
        InAppPurchasing::PurchaseCompleted.Add([this](const Commodity& c) { OnPurchaseCompleted(c); }, self),
        InAppPurchasing::PurchaseFailed.Add([this](const Commodity& c, const std::string& reason) { OnPurchaseFailed(c, reason); },
                                            self),
        InAppPurchasing::RestoreCompleted.Add([this] { OnRestoreCompleted(); }, self),
        &services,
        services.rewardedAdCompleted.Add([this] { OnRewardedAdCompleted(); }, self),
        services.rewardedAdSkipped.Add([this] { OnRewardedAdSkipped(); }, self),
        services.interstitialAdCompleted.Add([this] { OnInterstitialAdCompleted(); }, self),
    };
}

// Also reached by a duplicate that never subscribed, which leaves at the empty check.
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
        subscriptions_->services->interstitialAdCompleted.Remove(subscriptions_->interstitialAdCompleted);
    }
    subscriptions_.reset();
}

// The name is not checked here, and no balance changes until OnPurchaseCompleted hears of the
// charge.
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
    // The amount comes from the catalogue row, not from the commodity's own amount or extra_items.
    // An unknown id ends here, before any sound or write.
    std::optional<PackCredit> credit = CreditOf(commodity.productId);
    if (!credit) return;
    if (SoundManager* sounds = SoundManager::instance()) sounds->SoundTakeMONEY();
    std::string key(credit->key);
    // The sum stops at the largest int: 2147480000 plus 5000 is stored as 2147483647.
    ProfileStore::WriteInt(key, AddToBalance(ProfileStore::ReadInt(key), credit->amount));
    ProfileStore::FlushAndWait();  // a paid pack is on the disk before any screen shows it
    // This event is for coin texts only, so a gem pack does not raise it.
    if (credit->key == "Money") CoinTexts::Refresh();
}

void AllServicesControls::ShowRewardedAds() { MobileServices::Current().ShowRewardedAd(); }

// An advertisement may have paused the game or silenced it; it comes back at normal speed with
// the player's own settings ("Sound" for effects and enemies, "Music" for the music; 0 or 1).
void AllServicesControls::RestoreAfterAd() {
    // Comes before the sound manager check, so a scene without one still gets its normal speed
    // back.
    Time::SetTimeScale(1);
    SoundManager* sounds = SoundManager::instance();
    if (!sounds) return;
    int effects = ProfileStore::ReadInt("Sound");
    SetVolume(sounds->efxSource, effects);
    SetVolume(sounds->enemySource, effects);
    SetVolume(sounds->musicSource, ProfileStore::ReadInt("Music"));
}

// Every screen still waiting is paid, in the routes' order; a reward clears its own flag, so a
// second completion finds nobody waiting.
void AllServicesControls::OnRewardedAdCompleted() {
    RestoreAfterAd();
    // Only a flag of exactly 1 is paid. With the coin store's flag at 1 and the others at 0,
    // PayFreeCoins alone runs.
    for (const RewardRoute& route : routes_)
        if (route.pending && *route.pending == 1 && route.pay) route.pay();
}

void AllServicesControls::OnRewardedAdSkipped() {
    RestoreAfterAd();
    // A flag left at 1 would be paid by the next completed advertisement, even one that another
    // screen asked for.
    for (const RewardRoute& route : routes_)
        if (route.pending) *route.pending = 0;
    MobileServices::Current().LoadRewardedAd();
}

// A report made before sign-in is dropped, not queued. The next one reads the profile afresh and
// so sends the value of that time.
void AllServicesControls::Report(const char* leaderboard, const char* scoreKey) {
    GameServices& services = GameServices::Current();
    if (services.IsInitialized()) services.ReportScore(leaderboard, ProfileStore::ReadInt(scoreKey));
}

void AllServicesControls::Report_LB_WinHard() { Report(leaderboardWinHard, "WinHard"); }
void AllServicesControls::Report_LB_WinMedium() { Report(leaderboardWinMedium, "WinMedium"); }
void AllServicesControls::Report_LB_WinEasy() { Report(leaderboardWinEasy, "WinEasy"); }
void AllServicesControls::Report_LB_TotalLevelCompleted() { Report(leaderboardTotalLevelCompleted, "CountLevelPass"); }
void AllServicesControls::Report_LB_VictoryTimes() { Report(leaderboardVictoryTimes, "VictoryTimes"); }
// Sends the coin balance as it stands, so spending lowers the next reported value.
void AllServicesControls::Report_LB_TotalCoins() { Report(leaderboardTotalCoins, "Money"); }

void AllServicesControls::ReportAll() {
    Report_LB_WinHard();
    Report_LB_WinMedium();
    Report_LB_WinEasy();
    Report_LB_TotalLevelCompleted();
    Report_LB_VictoryTimes();
    Report_LB_TotalCoins();
}

void AllServicesControls::InitLeaderboard() {
    if (!GameServices::Current().IsInitialized()) return GameServices::Current().Initialize();
    ReportAll();
}

// Scores go out before the board opens. When not signed in, this press only starts the sign-in and
// does not open the board afterwards.
void AllServicesControls::ShowLeaderboardUI() {
    GameServices& services = GameServices::Current();
    if (services.IsInitialized()) {
        ReportAll();
        services.ShowLeaderboardUI();
    } else {
        services.Initialize();
    }
    DebugLog::Log("Clicked Leaderboard_____________________________________________");
}

void AllServicesControls::ShowAchievementUI() {
    GameServices& services = GameServices::Current();
    if (services.IsInitialized()) services.ShowAchievementUI();
    else services.Initialize();
}

NotificationContent AllServicesControls::PrepareNotificationContentRepeat() {
    return {"The world needs a hero", "Zombie is coming", "Defeat the zombie wave that is flooding the world",
            "notification.category.dailyplay"};
}

NotificationContent AllServicesControls::PrepareNotificationContentDailyReward() {
    return {"Daily Reward", "Time to try your luck", "Claim Now", "notification.category.dailyreward"};
}

void AllServicesControls::ScheduleRepeatLocalNotification() {
    LocalNotifications::Current().Schedule(PrepareNotificationContentRepeat(), 8 * kHour, kDay);
}

void AllServicesControls::ScheduleLocalDailyRewarded() {
    // The final 0 is the repeat interval, where the daily one passes kDay.
    LocalNotifications::Current().Schedule(PrepareNotificationContentDailyReward(), 12 * kHour, 0);
}

void AllServicesControls::RequestRating() { ReviewPrompt::Current().RequestReview(); }

// Only a real store page leaves the game: an empty or plain-http address is a build mistake.
void AllServicesControls::RateClicked() {
    if (!UrlStore.starts_with("https://") || UrlStore.size() == std::string_view("https://").size()) {
        DebugLog::LogWarning("AllServicesControls: no store page to rate at (UrlStore '" + UrlStore + "')");
        return;
    }
    Device::Current().OpenUrl(UrlStore);
}

void AllServicesControls::ShareScreenshot() { StartRoutine(ShareRoutine()); }

Routine AllServicesControls::ShareRoutine() {
    // Rebuilt on every share, so text put in ShareContent beforehand is overwritten.
    ShareContent = kShareText + UrlStore;
    // Waits until the frame is finished, so that the picture is taken of a complete screen.
    co_await EndOfFrame();
    TwoStepScreenshotPath = ScreenshotSharing::Current().SaveScreenshot(TwoStepScreenshotName);
    co_await EndOfFrame();
    // An empty path means there is no picture to share, and the routine ends without telling the
    // player.
    if (TwoStepScreenshotPath.empty()) co_return;
    std::string place = ScreenshotSharing::Current().Share(TwoStepScreenshotPath, ShareContent, "");
    if (!place.empty()) HelperFuncs::ShowNotification("Screenshot saved: " + place);
}

}  // namespace holdout
