#pragma once
// The phone's ad, leaderboard and notification services, as game code reaches them. No real
// service is wired yet: until one is installed, a stand-in shows nothing and only counts what it
// was asked, so the game and its tests can see that the calls are made.

namespace holdout {

class MobileServices {
public:
    virtual ~MobileServices() = default;

    // The installed services, or the stand-in.
    static MobileServices& Current();
    // Null puts the stand-in back. The caller keeps `services` alive while installed.
    static void Install(MobileServices* services);

    virtual void ShowInterstitial() = 0;
};

// Shows nothing; remembers how often each call was made.
class StandInServices final : public MobileServices {
public:
    // The stand-in behind Current() when nothing is installed.
    static StandInServices& Shared();

    void ShowInterstitial() override;

    int interstitialsShown() const { return interstitials_; }
    void Clear() { interstitials_ = 0; }

private:
    int interstitials_ = 0;
};

}  // namespace holdout
