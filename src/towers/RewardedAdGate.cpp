/*
 * Forwards the ready check and the show request to the phone's services, and passes the reward on
 * to the current lightning button if there is one.
 */
#include "towers/RewardedAdGate.h"

#include "platform/services/MobileServices.h"
#include "towers/ZeusWeapon.h"

namespace holdout {

bool RewardedAdGate::IsReady() { return MobileServices::Current().IsRewardedAdReady(); }

void RewardedAdGate::Show() { MobileServices::Current().ShowRewardedAd(); }

void RewardedAdGate::PayFreeStrike() {
    if (ZeusWeapon* button = ZeusWeapon::instance()) button->RewardedAdCallBack();
}

}  // namespace holdout
