#pragma once
// The phone's ad, leaderboard and notification services, as game code reaches them. No real
// service is wired yet: until one is installed, a stand-in shows nothing and only counts what it
// was asked, so the game and its tests can see that the calls are made.

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace holdout {

class MobileServices {
public:
    virtual ~MobileServices() = default;

    // The installed services, or the stand-in.
    static MobileServices& Current();
    // Null puts the stand-in back. The caller keeps `services` alive while installed.
    static void Install(MobileServices* services);

    virtual void ShowInterstitial() = 0;

    // A rewarded advertisement: whether one is loaded, and showing it. The outcome arrives later,
    // on the main thread, through one of the two events.
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd() = 0;
    Event<> rewardedAdCompleted;
    Event<> rewardedAdSkipped;

    virtual void ReportScore(std::string_view leaderboard, long long score) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

// Shows nothing; remembers how often each call was made. No rewarded advertisement is ever ready.
class StandInServices final : public MobileServices {
public:
    // The stand-in behind Current() when nothing is installed.
    static StandInServices& Shared();

    void ShowInterstitial() override;
    bool IsRewardedAdReady() const override { return false; }
    void ShowRewardedAd() override;
    void ReportScore(std::string_view leaderboard, long long score) override;
    void ShowLeaderboardUI() override;

    int interstitialsShown() const { return interstitials_; }
    int rewardedAdsRequested() const { return rewardedAds_; }
    int leaderboardsShown() const { return leaderboards_; }
    // The last score reported to each leaderboard.
    const std::map<std::string, long long, std::less<>>& scores() const { return scores_; }
    void Clear();

private:
    int interstitials_ = 0;
    int rewardedAds_ = 0;
    int leaderboards_ = 0;
    std::map<std::string, long long, std::less<>> scores_;
};

}  // namespace holdout
