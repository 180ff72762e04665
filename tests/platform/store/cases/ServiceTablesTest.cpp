// The profile's leaderboard reports and scheduled notifications: kept in the profile's file the
// moment they are made, and added in place to a profile of the format before them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/store/ProfileDatabase.h"
#include "platform/store/SqliteDb.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Reopen builds a new ProfileDatabase on the same path, so a value read through a second one must
// have come from the file and not from the first object's memory.
struct ServiceTables : ::testing::Test {
    testing::TempFolder dir;
    // Has to stay below dir: members are initialised in declaration order and this one is built
    // from dir.
    std::filesystem::path file = dir / "profile.db";
    std::unique_ptr<ProfileDatabase> Reopen() { return ProfileDatabase::Open(file); }
};

std::vector<std::string> CategoriesOf(const std::vector<ScheduledNotification>& list) {
    std::vector<std::string> categories;
    for (const ScheduledNotification& n : list) categories.push_back(n.category);
    return categories;
}

TEST_F(ServiceTables, StandingsShowTheLastScoreAndTheDayTheBestWasFirstReached) {
    {
        auto profile = Reopen();
        LeaderboardRecords& boards = profile->leaderboards();
        ASSERT_TRUE(boards.Report("Total_Coins", 500, 100));
        ASSERT_TRUE(boards.Report("Win_Times_Easy_Mode", 1, 150));
        ASSERT_TRUE(boards.Report("Total_Coins", 1234, 200));
        ASSERT_TRUE(boards.Report("Total_Coins", 1234, 300));  // the same best again keeps its day
        ASSERT_TRUE(boards.Report("Total_Coins", 80, 400));     // coins spent
        EXPECT_FALSE(boards.Report("", 5, 500));
    }  // no Flush: every report was committed
    // The temporary profile dies at the end of this statement, but standings is a vector of its
    // own and stays usable.
    std::vector<LeaderboardStanding> standings = Reopen()->leaderboards().Standings();
    ASSERT_EQ(standings.size(), 2u);
    EXPECT_EQ(standings[0].board, "Total_Coins");
    EXPECT_EQ(standings[0].current, 80);
    EXPECT_EQ(standings[0].best, 1234);
    EXPECT_EQ(standings[0].bestAt, 200);
    // The four accepted Total_Coins reports all count, even the repeat at 300 and the drop to 80.
    // The refused report with the empty board name leaves no row, hence two standings.
    EXPECT_EQ(standings[0].reports, 4);
    EXPECT_EQ(standings[1].board, "Win_Times_Easy_Mode");
    EXPECT_EQ(standings[1].best, 1);
}

TEST_F(ServiceTables, ANotificationKindIsKeptOnceAndLeavesOrWaitsAgainOnceShown) {
    auto profile = Reopen();
    NotificationSchedule& schedule = profile->notifications();
    ASSERT_TRUE(schedule.Schedule({"daily", "Play", "", "Come back", 1000, 86400}));
    ASSERT_TRUE(schedule.Schedule({"daily", "Play", "", "Come back", 2000, 86400}));  // replaces
    ASSERT_TRUE(schedule.Schedule({"reward", "Reward", "", "Claim", 1500, 0}));
    EXPECT_FALSE(schedule.Schedule({"", "No kind", "", "", 1, 0}));
    EXPECT_FALSE(schedule.Schedule({"bad", "Back in time", "", "", 1, -5}));
    // Ordered by due time, not by when they were scheduled: reward at 1500 comes before daily at
    // 2000. Had daily's first time of 1000 survived, daily would lead or appear twice.
    EXPECT_EQ(CategoriesOf(schedule.All()), (std::vector<std::string>{"reward", "daily"}));
    // Due includes its own moment: 1499 is one short of reward's time, while 2000 is exactly
    // daily's.
    EXPECT_TRUE(schedule.Due(1499).empty());
    EXPECT_EQ(CategoriesOf(schedule.Due(2000)), (std::vector<std::string>{"reward", "daily"}));

    // Three days late: shown once, then due at its next time after now.
    long long now = 2000 + 3 * 86400 + 10;
    // now is 261210. Daily's third repeat fell at 261200, ten seconds earlier, so the next one is
    // 2000 + 4 * 86400 = 347600. Reward has a repeat of 0 and is removed instead.
    ASSERT_TRUE(schedule.Shown("daily", now));
    ASSERT_TRUE(schedule.Shown("reward", now));
    EXPECT_FALSE(schedule.Shown("reward", now)) << "gone";
    // The first profile is still open here, so the second sees only what was already written to
    // the file.
    std::vector<ScheduledNotification> left = Reopen()->notifications().All();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].dueAt, 2000 + 4 * 86400);
    EXPECT_EQ(left[0].body, "Come back");
}

TEST_F(ServiceTables, ASecondFormatProfileGainsBothTablesAndKeepsItsOrders) {
    {
        auto profile = Reopen();
        profile->WriteInt("Money", 250);
        // WriteInt needs this flush to reach the file before the block ends; the journal record
        // below is made without one.
        ASSERT_TRUE(profile->FlushAndWait());
        ASSERT_TRUE(profile->journal().Record({"A", "", "12000COINS", "PayC", JournalState::Pending, 1}));
    }
    {  // back to the second format: without the two tables
        SqliteDb db;
        ASSERT_EQ(db.Open(file.string(), SQLITE_OPEN_READWRITE), SQLITE_OK);
        // user_version is a number SQLite keeps in the file for the application's use. It is set
        // back together with the dropped tables, so the file matches the older format in both
        // respects.
        ASSERT_EQ(db.Exec("DROP TABLE leaderboard_reports; DROP TABLE local_notifications; DROP TABLE level_save;"
                          " PRAGMA user_version = 2;"),
                  SQLITE_OK)
            << db.error();
    }
    auto profile = Reopen();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->ReadInt("Money"), 250);
    EXPECT_TRUE(profile->journal().Find("A"));
    EXPECT_TRUE(profile->leaderboards().Report("Total_Coins", 250, 1));
    EXPECT_TRUE(profile->notifications().Schedule({"daily", "t", "", "b", 1, 0}));
    // The old file must be upgraded where it is. A file with ".corrupt-" in its path would mean
    // the profile was set aside, even if the new one answers correctly.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace holdout
