#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/store/ProfileDatabase.h"
#include "platform/store/cases/CrashChild.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// The round every key of the profile carries, or -1 when the keys disagree (a torn save).
int CompleteRound(const ProfileDatabase& profile) {
    if (profile.entries().empty()) return 0;
    if (profile.entries().size() != 200) return -1;
    int round = profile.ReadInt("Key0");
    for (int k = 0; k < 200; ++k) {
        std::string key = "Key" + std::to_string(k);
        bool same = k % 3 == 0   ? profile.ReadInt(key) == round
                    : k % 3 == 1 ? profile.ReadFloat(key) == static_cast<float>(round)
                                 : profile.ReadString(key) == std::to_string(round) + std::string(k, 'x');
        if (!same) return -1;
    }
    return round;
}

// Kills the writer at moments from before its first save to deep into its run, on the same file.
// The moments count saves rather than time, so a slow machine or a sanitizer does not shift them.
TEST(ProfileCrash, AKillAtAnyMomentLeavesTheLastCompleteSave) {
    testing::TempFolder dir;
    std::filesystem::path file = dir / "profile.db";
    int previous = 0;
    for (KillMoment moment : {KillMoment{0, 0}, KillMoment{0, 3000}, KillMoment{1, 0}, KillMoment{1, 500},
                              KillMoment{2, 1500}, KillMoment{3, 0}, KillMoment{5, 2500}, KillMoment{8, 700},
                              KillMoment{13, 3100}, KillMoment{21, 1200}}) {
        // The writer (child/ProfileCrashWriter.cpp) prints each round it saved.
        CrashChild writer(PROFILE_CRASH_WRITER, file);
        ASSERT_TRUE(writer.running());
        ASSERT_TRUE(writer.WaitForLines(moment.lines));
        std::this_thread::sleep_for(std::chrono::microseconds(moment.thenMicroseconds));
        writer.Kill();

        std::string when = "killed after " + std::to_string(moment.lines) + " saves";
        ASSERT_EQ(IntegrityOf(file), "ok") << when;
        auto profile = ProfileDatabase::Open(file);
        ASSERT_TRUE(profile);
        int round = CompleteRound(*profile);
        // A save it reported is kept; the one it was in may or may not have landed whole.
        int reported = std::max(previous, writer.lines().empty() ? 0 : std::stoi(writer.lines().back()));
        EXPECT_GE(round, reported) << when;
        EXPECT_LE(round, reported + 1) << when;
        previous = round;
    }
    EXPECT_GT(previous, 10);  // the kills did land among saves
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace holdout
