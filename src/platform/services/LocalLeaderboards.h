#pragma once
// The desktop's game services: every score is kept in the profile's leaderboard records, and the
// leaderboards and achievements are the game's own screens, opened through the given hooks.
// Ready at once: nothing to sign in to.
//
//   LocalLeaderboards boards(profile.leaderboards(), WallClockSeconds, {openBoards, openAchievements});
//   GameServices::Install(&boards);

#include <functional>

#include "platform/services/GameServices.h"

namespace holdout {

class LeaderboardRecords;

class LocalLeaderboards final : public GameServices {
public:
    using Clock = std::function<long long()>;  // Unix seconds
    struct Screens {
        std::function<void()> leaderboards;
        std::function<void()> achievements;
    };

    LocalLeaderboards(LeaderboardRecords& records, Clock now, Screens screens);
    ~LocalLeaderboards() override;

    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void ReportScore(std::string_view leaderboard, long long score) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementUI() override;

private:
    LeaderboardRecords& records_;
    Clock now_;
    Screens screens_;
};

// Unix seconds of the wall clock.
long long WallClockSeconds();

}  // namespace holdout
