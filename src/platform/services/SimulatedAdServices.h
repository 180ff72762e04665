#pragma once
// Services for development runs (--ads simulated): a rewarded advertisement is always ready, and
// one shown "plays" for kAdSeconds of real time, then completes on the main thread at the start
// of a frame. The other calls show nothing. Install it with MobileServices::Install; it takes
// itself out again when it goes.

#include "platform/core/EngineSystem.h"
#include "platform/services/MobileServices.h"

namespace holdout {

class Clock;

class SimulatedAdServices final : public MobileServices, public EngineSystem {
public:
    static constexpr double kAdSeconds = 3;

    explicit SimulatedAdServices(const Clock& clock) : clock_(clock) {}
    ~SimulatedAdServices() override;

    void ShowInterstitial() override;
    bool IsRewardedAdReady() const override { return true; }
    // While one plays, another request is the same advertisement.
    void ShowRewardedAd() override;
    void LoadRewardedAd() override {}  // always ready

    void BeforeUpdate() override;
    bool adPlaying() const { return playing_; }

private:
    const Clock& clock_;
    bool playing_ = false;
    double endsAt_ = 0;  // real seconds since start-up
};

}  // namespace holdout
