#pragma once
// The phone's advertising service, as game code reaches it. No real network is wired: until one
// is installed, a stand-in shows nothing and only counts what it was asked, so the game and its
// tests can see that the calls are made. Leaderboards are GameServices' business.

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
    // on the main thread, through one of the two rewarded events; an interstitial's end arrives
    // through the third.
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd() = 0;
    // Asks for the next rewarded advertisement to be fetched (after one was skipped).
    virtual void LoadRewardedAd() = 0;
    Event<> rewardedAdCompleted;
    Event<> rewardedAdSkipped;
    Event<> interstitialAdCompleted;
};

// Shows nothing; remembers how often each call was made. No rewarded advertisement is ever ready.
class StandInServices final : public MobileServices {
public:
    // The stand-in behind Current() when nothing is installed.
    static StandInServices& Shared();

    void ShowInterstitial() override;
    bool IsRewardedAdReady() const override { return false; }
    void ShowRewardedAd() override;
    void LoadRewardedAd() override { ++rewardedAdLoads_; }

    int rewardedAdLoads() const { return rewardedAdLoads_; }
    int interstitialsShown() const { return interstitials_; }
    int rewardedAdsRequested() const { return rewardedAds_; }
    void Clear();

private:
    int interstitials_ = 0;
    int rewardedAds_ = 0;
    int rewardedAdLoads_ = 0;
};

}  // namespace holdout
