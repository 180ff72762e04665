#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/store/ProfileDatabase.h"
#include "platform/store/SqliteDb.h"
#include "platform/store/cases/TempDir.h"

namespace holdout {
namespace {

// The writer (child/ProfileCrashWriter.cpp) as a real process, its stdout on a pipe.
class CrashWriter {
public:
    explicit CrashWriter(const std::filesystem::path& profile) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string program = PROFILE_CRASH_WRITER;
        std::string file = profile.string();
        char* argv[] = {program.data(), file.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~CrashWriter() {
        if (pid_ > 0) Kill();
        if (out_ >= 0) close(out_);
    }
    bool running() const { return pid_ > 0; }

    // Reads its reports until it has saved `count` rounds; false if that takes too long.
    bool WaitForSaves(int count) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (saves_ < count) {
            pollfd ready{out_, POLLIN, 0};
            if (std::chrono::steady_clock::now() > until) return false;
            if (poll(&ready, 1, 10) > 0 && !ReadSome()) return false;
        }
        return true;
    }
    // SIGKILL, then the reports it wrote before it died.
    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        while (ReadSome()) {}
    }
    int lastSavedRound() const { return lastSaved_; }

private:
    bool ReadSome() {
        char chunk[4096];
        ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) return false;
        for (ssize_t i = 0; i < n; ++i) {
            if (chunk[i] != '\n') {
                line_ += chunk[i];
                continue;
            }
            lastSaved_ = std::stoi(line_);
            ++saves_;
            line_.clear();
        }
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string line_;
    int lastSaved_ = 0;
    int saves_ = 0;
};

std::string IntegrityOf(const std::filesystem::path& file) {
    SqliteDb db;
    std::string answer = "could not open";
    // Killed before its first save there may be no file yet, which checks as an empty database.
    if (db.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK) db.QueryText("PRAGMA integrity_check", answer);
    return answer;
}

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

struct KillMoment {
    int saves;  // saves the writer reports first (0: kill it as it starts)
    int thenMicroseconds;  // and the time after that, to land inside the next save
};

// Kills the writer at moments from before its first save to deep into its run, on the same file.
// The moments count saves rather than time, so a slow machine or a sanitizer does not shift them.
TEST(ProfileCrash, AKillAtAnyMomentLeavesTheLastCompleteSave) {
    TempDir dir;
    std::filesystem::path file = dir / "profile.db";
    int previous = 0;
    for (KillMoment moment : {KillMoment{0, 0}, KillMoment{0, 3000}, KillMoment{1, 0}, KillMoment{1, 500},
                              KillMoment{2, 1500}, KillMoment{3, 0}, KillMoment{5, 2500}, KillMoment{8, 700},
                              KillMoment{13, 3100}, KillMoment{21, 1200}}) {
        CrashWriter writer(file);
        ASSERT_TRUE(writer.running());
        ASSERT_TRUE(writer.WaitForSaves(moment.saves));
        std::this_thread::sleep_for(std::chrono::microseconds(moment.thenMicroseconds));
        writer.Kill();

        std::string when = "killed after " + std::to_string(moment.saves) + " saves";
        ASSERT_EQ(IntegrityOf(file), "ok") << when;
        auto profile = ProfileDatabase::Open(file);
        ASSERT_TRUE(profile);
        int round = CompleteRound(*profile);
        // A save it reported is kept; the one it was in may or may not have landed whole.
        int reported = std::max(previous, writer.lastSavedRound());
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
