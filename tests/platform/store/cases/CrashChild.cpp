#include "platform/store/cases/CrashChild.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "platform/store/SqliteDb.h"

namespace holdout {

CrashChild::CrashChild(const std::string& program, const std::filesystem::path& profile) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string name = program;
    std::string file = profile.string();
    char* argv[] = {name.data(), file.data(), nullptr};
    if (posix_spawn(&pid_, name.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
}

CrashChild::~CrashChild() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) close(out_);
}

bool CrashChild::WaitForLines(int count) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (static_cast<int>(lines_.size()) < count) {
        pollfd ready{out_, POLLIN, 0};
        if (std::chrono::steady_clock::now() > until) return false;
        if (poll(&ready, 1, 10) > 0 && !ReadSome()) return false;
    }
    return true;
}

void CrashChild::Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    while (ReadSome()) {
    }
}

bool CrashChild::ReadSome() {
    char chunk[4096];
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) return false;
    for (ssize_t i = 0; i < n; ++i) {
        if (chunk[i] != '\n') {
            partial_ += chunk[i];
            continue;
        }
        lines_.push_back(std::move(partial_));
        partial_.clear();
    }
    return true;
}

std::string IntegrityOf(const std::filesystem::path& file) {
    SqliteDb db;
    std::string answer = "could not open";
    // Killed before its first save there may be no file yet, which checks as an empty database.
    if (db.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK)
        db.QueryText("PRAGMA integrity_check", answer);
    return answer;
}

}  // namespace holdout
