/*
 * Keeps the choice of advertising service in one process-wide pointer that Install overwrites and
 * Current reads on each call. The pointer is a plain global that owns nothing and has no lock.
 */
#include "platform/services/MobileServices.h"

#include "platform/core/Log.h"

namespace holdout {
namespace {

MobileServices* installedMobileServices = nullptr;

}  // namespace

MobileServices& MobileServices::Current() { return installedMobileServices ? *installedMobileServices : StandInServices::Shared(); }

void MobileServices::Install(MobileServices* services) { installedMobileServices = services; }

StandInServices& StandInServices::Shared() {
    // Built on the first call, so Current() has something to return even before any service is
    // installed.
    static StandInServices standIn;
    return standIn;
}

void StandInServices::ShowInterstitial() {
    ++interstitials_;
    Log::Info("services: interstitial advertisement requested (none shown)");
}

void StandInServices::ShowRewardedAd() {
    ++rewardedAds_;
    Log::Info("services: rewarded advertisement requested (none loaded)");
}

void StandInServices::Clear() {
    interstitials_ = rewardedAds_ = rewardedAdLoads_ = 0;
}

}  // namespace holdout
