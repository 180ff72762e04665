/*
 * Stamps each reported score with the clock's time and passes it to the leaderboard records, while
 * the two show calls run the screen hooks. A hook left empty makes its call log a warning and do
 * nothing else.
 */
#include "platform/services/LocalLeaderboards.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/store/LeaderboardRecords.h"

namespace holdout {

LocalLeaderboards::LocalLeaderboards(LeaderboardRecords& records, Clock now, Screens screens)
    : records_(records), now_(std::move(now)), screens_(std::move(screens)) {}

LocalLeaderboards::~LocalLeaderboards() {
    // Keeps Current from returning a destroyed object.
    if (&GameServices::Current() == this) GameServices::Install(nullptr);
}

void LocalLeaderboards::ReportScore(std::string_view leaderboard, long long score) {
    records_.Report(leaderboard, score, now_());
}

void LocalLeaderboards::ShowLeaderboardUI() {
    if (!screens_.leaderboards) return Log::Warning("services: no leaderboard screen in this run");
    screens_.leaderboards();
}

void LocalLeaderboards::ShowAchievementUI() {
    if (!screens_.achievements) return Log::Warning("services: no achievements screen in this run");
    screens_.achievements();
}

long long WallClockSeconds() {
    // The cast drops the fraction: 1.9 seconds becomes 1.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace holdout
