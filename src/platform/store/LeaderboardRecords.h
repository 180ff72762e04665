#pragma once
// Every score the game reported to a leaderboard, kept in the profile's file: the desktop's own
// leaderboards. A report is committed at once; the standings are read from what was kept.
// The records belong to a ProfileDatabase and use its connection.

#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class SqliteDb;

struct LeaderboardStanding {
    std::string board;
    long long current = 0;  // the last score reported
    long long best = 0;
    long long bestAt = 0;   // Unix seconds of the first report of the best score
    long long reports = 0;
};

class LeaderboardRecords {
public:
    LeaderboardRecords(const LeaderboardRecords&) = delete;
    LeaderboardRecords& operator=(const LeaderboardRecords&) = delete;

    // False, with the reason in the log, for a report without a board or one the disk refused.
    bool Report(std::string_view board, long long score, long long at);
    // One per board ever reported, in the order each was first reported.
    std::vector<LeaderboardStanding> Standings() const;

private:
    friend class ProfileDatabase;
    LeaderboardRecords(SqliteDb& db, std::string profileName) : db_(db), profileName_(std::move(profileName)) {}

    SqliteDb& db_;
    std::string profileName_;  // for the log
};

}  // namespace holdout
