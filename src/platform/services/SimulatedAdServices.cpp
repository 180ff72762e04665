/*
 * Imitates a rewarded advertisement with a deadline: ShowRewardedAd sets it, and BeforeUpdate
 * compares the clock with it and raises the completion event.
 */
#include "platform/services/SimulatedAdServices.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace holdout {

SimulatedAdServices::~SimulatedAdServices() {
    if (&MobileServices::Current() == this) MobileServices::Install(nullptr);
}

void SimulatedAdServices::ShowInterstitial() { Log::Info("services: interstitial advertisement requested (simulated, none shown)"); }

void SimulatedAdServices::ShowRewardedAd() {
    if (playing_) return;
    playing_ = true;
    endsAt_ = clock_.realtimeSinceStartup() + kAdSeconds;
    Log::Info("services: simulated rewarded advertisement playing");
}

void SimulatedAdServices::BeforeUpdate() {
    if (!playing_ || clock_.realtimeSinceStartup() < endsAt_) return;
    // Cleared before the event is raised, so a handler can start the next advertisement at once
    // without being turned away as already playing.
    playing_ = false;
    Log::Info("services: simulated rewarded advertisement completed");
    rewardedAdCompleted();
}

}  // namespace holdout
