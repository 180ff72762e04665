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

    // Reads the rounds it reports as saved for `duration`.
    void Watch(std::chrono::milliseconds duration) {
        auto until = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < until) {
            pollfd ready{out_, POLLIN, 0};
            if (poll(&ready, 1, 1) > 0 && !ReadSome()) return;
        }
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
            line_.clear();
        }
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string line_;
    int lastSaved_ = 0;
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

// Kills the writer at moments from before its first save to deep into its run, on the same file.
TEST(ProfileCrash, AKillAtAnyMomentLeavesTheLastCompleteSave) {
    TempDir dir;
    std::filesystem::path file = dir / "profile.db";
    int previous = 0;
    for (int delayMs : {0, 2, 5, 11, 23, 37, 61, 97, 150, 230}) {
        CrashWriter writer(file);
        ASSERT_TRUE(writer.running());
        writer.Watch(std::chrono::milliseconds(delayMs));
        writer.Kill();

        ASSERT_EQ(IntegrityOf(file), "ok") << "killed after " << delayMs << " ms";
        auto profile = ProfileDatabase::Open(file);
        ASSERT_TRUE(profile);
        int round = CompleteRound(*profile);
        // A save it reported is kept; the one it was in may or may not have landed whole.
        EXPECT_GE(round, std::max(previous, writer.lastSavedRound())) << "killed after " << delayMs << " ms";
        EXPECT_LE(round, std::max(previous, writer.lastSavedRound()) + 1) << "killed after " << delayMs << " ms";
        previous = round;
    }
    EXPECT_GT(previous, 10);  // the kills did land among saves
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace holdout
