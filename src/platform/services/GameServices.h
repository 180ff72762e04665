#pragma once
// The phone's game services as game code reaches them: leaderboards and achievements. Until a
// back end is installed, a stand-in that never finishes initialising drops every report, as
// the real services do before they are signed in.

#include <string_view>

namespace holdout {

class GameServices {
public:
    virtual ~GameServices() = default;

    // The installed back end, or the stand-in.
    static GameServices& Current();
    // Null puts the stand-in back. The caller keeps `services` alive while installed.
    static void Install(GameServices* services);

    virtual bool IsInitialized() const = 0;
    // Starts signing in; reports made before it is done are lost.
    virtual void Initialize() = 0;
    virtual void ReportScore(std::string_view leaderboard, long long score) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementUI() = 0;
};

// Never initialised; counts what it was asked.
class StandInGameServices final : public GameServices {
public:
    static StandInGameServices& Shared();

    bool IsInitialized() const override { return false; }
    void Initialize() override { ++initializations_; }
    void ReportScore(std::string_view, long long) override {}
    void ShowLeaderboardUI() override {}
    void ShowAchievementUI() override {}

    int initializations() const { return initializations_; }
    void Clear() { initializations_ = 0; }

private:
    int initializations_ = 0;
};

}  // namespace holdout
