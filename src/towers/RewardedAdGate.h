#pragma once
// The lightning button's way to a rewarded advertisement. Asking goes to the phone's services;
// their answer reaches the button through the services hub, which pays the free strike while
// ZeusWeapon::isClickRewardedAds is 1 (PayFreeStrike is the route the game gives the hub).
//
//   if (RewardedAdGate::IsReady()) RewardedAdGate::Show();

namespace holdout {

struct RewardedAdGate {
    static bool IsReady();
    // The outcome arrives later, through the services hub.
    static void Show();
    // The watched advertisement's reward: the strike, when a button is in play. Without one (the
    // level was left while the advertisement ran) there is nothing to give, and the request stays.
    static void PayFreeStrike();
};

}  // namespace holdout
