#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/ProfileDatabase.h"
#include "platform/store/cases/CrashChild.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// What the writer (child/JournalCrashWriter.cpp) said had returned, over all its runs:
// step name → rounds.
using Reports = std::map<std::string, std::set<int>>;

void Collect(const std::vector<std::string>& lines, Reports& reports) {
    for (const std::string& line : lines) {
        std::size_t space = line.find(' ');
        reports[line.substr(0, space)].insert(std::stoi(line.substr(space + 1)));
    }
}

// Every order is there once, in sequence; a settled order has the outcome of its round; the
// balance holds exactly the credits of the orders marked credited; what was reported is kept.
void ExpectWhole(const ProfileDatabase& profile, Reports& reports, const std::string& when) {
    std::vector<JournalOrder> orders = profile.journal().All();
    int credited = 0;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const JournalOrder& order = orders[i];
        int round = static_cast<int>(i) + 1;
        EXPECT_EQ(order.orderId, "order-" + std::to_string(round)) << when;
        if (order.state == JournalState::Pending)
            EXPECT_EQ(i + 1, orders.size()) << when << ": only the order in flight may be pending";
        else
            EXPECT_EQ(order.state, round % 4 == 0 ? JournalState::Failed : JournalState::Credited) << when;
        credited += order.state == JournalState::Credited;
    }
    EXPECT_EQ(profile.ReadInt("Money"), 12000 * credited) << when;
    auto kept = [&](int round) {
        return round <= static_cast<int>(orders.size()) ? &orders[round - 1] : nullptr;
    };
    for (int round : reports["recorded"]) EXPECT_TRUE(kept(round)) << when << ", round " << round;
    for (int round : reports["numbered"])
        EXPECT_TRUE(kept(round) && kept(round)->orderNo == "NO-" + std::to_string(round))
            << when << ", round " << round;
    for (const char* step : {"saved", "settled"})
        for (int round : reports[step])
            EXPECT_TRUE(kept(round) && kept(round)->state != JournalState::Pending)
                << when << ", round " << round;
    EXPECT_EQ(profile.ReadString("Name"), "Keeper") << when;
    EXPECT_EQ(profile.ReadInt("Level"), 7) << when;
}

// Kills the buyer at moments from before its first order to deep into its run, on one file that
// also holds the rest of a profile. The moments count reported steps, not time, so they fall
// before, inside and after the saves on a slow machine or under a sanitizer just the same.
TEST(JournalCrash, ACreditAndItsMarkSurviveOrVanishTogether) {
    testing::TempFolder dir;
    std::filesystem::path file = dir / "profile.db";
    {
        auto profile = ProfileDatabase::Open(file);
        ASSERT_TRUE(profile);
        profile->WriteString("Name", "Keeper");
        profile->WriteInt("Level", 7);
        ASSERT_TRUE(profile->FlushAndWait());
    }
    Reports reports;
    for (KillMoment moment :
         {KillMoment{0, 0},     KillMoment{0, 2000},  KillMoment{1, 0},    KillMoment{1, 300},
          KillMoment{2, 0},     KillMoment{2, 800},   KillMoment{3, 0},    KillMoment{3, 1500},
          KillMoment{4, 0},     KillMoment{4, 600},   KillMoment{5, 0},    KillMoment{5, 400},
          KillMoment{6, 200},   KillMoment{7, 0},     KillMoment{8, 900},  KillMoment{9, 0},
          KillMoment{10, 2500}, KillMoment{11, 100},  KillMoment{13, 0},   KillMoment{14, 600},
          KillMoment{16, 0},    KillMoment{17, 1200}, KillMoment{19, 300}, KillMoment{22, 0},
          KillMoment{25, 700}}) {
        CrashChild buyer(JOURNAL_CRASH_WRITER, file);
        ASSERT_TRUE(buyer.running());
        ASSERT_TRUE(buyer.WaitForLines(moment.lines));
        std::this_thread::sleep_for(std::chrono::microseconds(moment.thenMicroseconds));
        buyer.Kill();
        Collect(buyer.lines(), reports);

        std::string when = "killed after " + std::to_string(moment.lines) + " steps and " +
                           std::to_string(moment.thenMicroseconds) + " µs";
        ASSERT_EQ(IntegrityOf(file), "ok") << when;
        auto profile = ProfileDatabase::Open(file);
        ASSERT_TRUE(profile);
        ExpectWhole(*profile, reports, when);
    }
    EXPECT_GT(reports["saved"].size(), 20u);   // the kills did land among purchases
    EXPECT_FALSE(reports["settled"].empty());  // and some inside one, left pending for the restart
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace holdout
