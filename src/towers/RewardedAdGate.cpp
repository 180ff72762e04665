#include "towers/RewardedAdGate.h"

#include "platform/services/MobileServices.h"
#include "towers/ZeusWeapon.h"

namespace holdout {

RewardedAdGate::RewardedAdGate(MobileServices& services)
    : services_(services),
      completed_(services.rewardedAdCompleted.Add(&RewardedAdGate::OnCompleted)),
      skipped_(services.rewardedAdSkipped.Add(&RewardedAdGate::OnSkipped)) {}

RewardedAdGate::~RewardedAdGate() {
    services_.rewardedAdCompleted.Remove(completed_);
    services_.rewardedAdSkipped.Remove(skipped_);
}

bool RewardedAdGate::IsReady() { return MobileServices::Current().IsRewardedAdReady(); }

void RewardedAdGate::Show() { MobileServices::Current().ShowRewardedAd(); }

// Without a button in play (the level was left while the advertisement ran) there is nothing to
// give, and the request stays as it is.
void RewardedAdGate::OnCompleted() {
    if (ZeusWeapon::isClickRewardedAds != 1) return;
    if (ZeusWeapon* button = ZeusWeapon::instance()) button->RewardedAdCallBack();
}

void RewardedAdGate::OnSkipped() { ZeusWeapon::isClickRewardedAds = 0; }

}  // namespace holdout
