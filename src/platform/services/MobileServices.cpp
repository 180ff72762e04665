#include "platform/services/MobileServices.h"

#include "platform/core/Log.h"

namespace holdout {
namespace {

MobileServices* installed = nullptr;

}  // namespace

MobileServices& MobileServices::Current() { return installed ? *installed : StandInServices::Shared(); }

void MobileServices::Install(MobileServices* services) { installed = services; }

StandInServices& StandInServices::Shared() {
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

void StandInServices::ReportScore(std::string_view leaderboard, long long score) {
    scores_.insert_or_assign(std::string(leaderboard), score);
}

void StandInServices::ShowLeaderboardUI() {
    ++leaderboards_;
    Log::Info("services: leaderboards requested (none shown)");
}

void StandInServices::Clear() {
    interstitials_ = rewardedAds_ = leaderboards_ = 0;
    scores_.clear();
}

}  // namespace holdout
