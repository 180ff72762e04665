/*
 * Appends each reported score as a row of its own and works out the standings from those rows when
 * asked. Nothing is cached, so Standings sees a report as soon as Report has returned true.
 */
#include "platform/store/LeaderboardRecords.h"

#include <sqlite3.h>

#include "platform/core/Log.h"
#include "platform/store/SqliteDb.h"
#include "platform/store/SqliteStatement.h"

namespace holdout {

bool LeaderboardRecords::Report(std::string_view board, long long score, long long at) {
    std::string subject = "leaderboards of profile " + profileName_;
    if (board.empty()) {
        Log::Error(subject + ": a score of " + std::to_string(score) + " without a board is not kept");
        return false;
    }
    SqliteStatement insert(db_, "INSERT INTO leaderboard_reports (board, score, reported_at) VALUES (?1, ?2, ?3)");
    insert.Bind(1, board);
    insert.Bind(2, std::int64_t{score});
    insert.Bind(3, std::int64_t{at});
    // An INSERT yields no rows, so SQLITE_DONE is its success; outside an explicit transaction
    // SQLite has committed it by then.
    if (insert.prepareResult() == SQLITE_OK && insert.Step() == SQLITE_DONE) return true;
    Log::Error(subject + " could not keep " + std::to_string(score) + " for " + std::string(board) + ": " + db_.error());
    return false;
}

// The best score's date is that of its first report: a balance reported again unchanged keeps it.
std::vector<LeaderboardStanding> LeaderboardRecords::Standings() const {
    // Row ids stand for the order of reporting: the highest gives the current score, and the
    // lowest among equal best scores gives its date. Reports of 50, 80, 80 and 60 yield current
    // 60, best 80, the date of the second report and a count of 4.
    SqliteStatement rows(db_,
                         "SELECT r.board,"
                         " (SELECT score FROM leaderboard_reports WHERE board = r.board ORDER BY rowid DESC LIMIT 1),"
                         " max(r.score),"
                         " (SELECT reported_at FROM leaderboard_reports WHERE board = r.board"
                         "   ORDER BY score DESC, rowid LIMIT 1),"
                         " count(*)"
                         " FROM leaderboard_reports r GROUP BY r.board ORDER BY min(r.rowid)");
    std::vector<LeaderboardStanding> standings;
    while (rows.Step() == SQLITE_ROW)
        standings.push_back({rows.ColumnText(0), rows.ColumnInt(1), rows.ColumnInt(2), rows.ColumnInt(3), rows.ColumnInt(4)});
    return standings;
}

}  // namespace holdout
