#pragma once
// The services hub: the one persistent object between the game and the phone's services. It
// answers for purchases (the thirteen pack operations and the credit of a confirmed charge); for
// the outcome of every advertisement: after any of them the game runs at normal speed with the
// player's sound settings, and a watched rewarded one pays each screen that is waiting for it;
// for the six leaderboards, the two local notifications, the rating prompt and screenshot sharing.
//
//   AllServicesControls::Instance()->Purchase_Product_IAP2_12000Coins();
//   AllServicesControls::RouteReward(AllServicesControls::kFreeLightning, ZeusWeapon::isClickRewardedAds, &PayStrike);

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/SceneSingleton.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace holdout {

class MobileServices;
struct Commodity;
struct NotificationContent;

class AllServicesControls final : public SceneSingleton<AllServicesControls> {
public:
    // What a confirmed charge of a catalogue product adds, and to which balance.
    struct PackCredit {
        std::string_view key;  // "Money" or "Gems"
        int amount;
    };
    // Decided by the product id alone; nothing for a name outside the catalogue.
    static std::optional<PackCredit> CreditOf(std::string_view productId);

    // The screens a watched rewarded advertisement pays, in the order they are paid.
    enum RewardedScreen : std::size_t { kUpgradeShopGems, kFreeCoins, kFreeLightning, kRewardedScreens };
    // A screen's claim: the flag it sets to 1 before asking for an advertisement, and its reward,
    // which clears the flag (and leaves it set when the screen is not there to pay).
    struct RewardRoute {
        int* pending = nullptr;
        void (*pay)() = nullptr;
    };
    // The coin store's route is the hub's own; the others are given by the game's composition,
    // which knows the screens.
    static void RouteReward(RewardedScreen screen, int& pending, void (*pay)());

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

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
    // flag first, and the outcome arrives through the handlers below. Nothing here shows an
    // advertisement itself: the installed services decide what a request does.
    void ShowRewardedAds();
    void OnRewardedAdCompleted();
    // Pays nothing, withdraws every screen's request and asks for a fresh advertisement.
    void OnRewardedAdSkipped();
    void OnInterstitialAdCompleted() { RestoreAfterAd(); }

    // Leaderboards: each report sends the current value of its profile key, and only once the
    // game services are signed in.
    static constexpr const char* leaderboardWinHard = "Win_Times_Hard_Mode";
    static constexpr const char* leaderboardWinMedium = "Win_Times_Medium_Mode";
    static constexpr const char* leaderboardWinEasy = "Win_Times_Easy_Mode";
    static constexpr const char* leaderboardTotalLevelCompleted = "Total_Level_Completed";
    static constexpr const char* leaderboardVictoryTimes = "Total_Win_Times";
    static constexpr const char* leaderboardTotalCoins = "Total_Coins";
    void Report_LB_WinHard();
    void Report_LB_WinMedium();
    void Report_LB_WinEasy();
    void Report_LB_TotalLevelCompleted();
    void Report_LB_VictoryTimes();
    void Report_LB_TotalCoins();
    // Signs in, or sends all six reports when signed in already.
    void InitLeaderboard();
    // The level map's Ranking button: all six reports, then the leaderboards (or signing in).
    void ShowLeaderboardUI();
    void ShowAchievementUI();

    // Local notifications: the repeating one 8 hours from now and then daily (scheduled at every
    // start, replacing the last), the daily-reward one 12 hours after a reward became claimable.
    void ScheduleRepeatLocalNotification();
    void ScheduleLocalDailyRewarded();
    static NotificationContent PrepareNotificationContentRepeat();
    static NotificationContent PrepareNotificationContentDailyReward();

    // The rating prompt (at the back end's discretion), and its Rate button: the store page, when
    // UrlStore is an https address.
    void RequestRating();
    void RateClicked();
    // Saves the next frame and shares it with ShareContent; the player is told where it went.
    void ShareScreenshot();

    std::string ShareContent;
    std::string TwoStepScreenshotName = "screenshot";
    std::string TwoStepScreenshotPath;
    std::string UrlStore;  // scene data

protected:
    void InitInstance() override;

private:
    static void RestoreAfterAd();
    void Report(const char* leaderboard, const char* scoreKey);
    void ReportAll();
    Routine ShareRoutine();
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
        Event<>::Id interstitialAdCompleted;
    };
    std::optional<Subscriptions> subscriptions_;
    static std::array<RewardRoute, kRewardedScreens> routes_;
};

}  // namespace holdout
