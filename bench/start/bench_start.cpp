// Cold start of the game: a fresh process each run, timed from its spawn to the line "ready" it
// writes once the first menu frame is shown (--ready-fd). Headless, and in a window on $DISPLAY
// (scripts/bench.sh gives it Xvfb). Every run of a mode shares one profile folder, as a player's
// runs share theirs: the first run fills the sprite raster cache beside it and is printed apart,
// then the median of the runs after it.
//   bench_start [--runs N]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/BenchTools.h"

extern char** environ;

namespace {

constexpr int kReadyFd = 3;

// Milliseconds from spawning the game to its "ready" line; none when it never said so.
std::optional<double> TimeOneStart(const std::filesystem::path& profile, bool headless) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;  // the child keeps only its copy as kReadyFd
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReadyFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string profileArg = profile.string(), fdArg = std::to_string(kReadyFd);
    std::vector<const char*> args{HOLDOUT_BINARY, "--profile", profileArg.c_str(), "--ready-fd", fdArg.c_str(), "--frames", "1"};
    if (headless) args.push_back("--headless");
    args.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, HOLDOUT_BINARY, &actions, nullptr, const_cast<char**>(args.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    char line[16] = {};
    ssize_t got = read(fds[0], line, sizeof line - 1);
    auto ready = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got <= 0 || std::string(line, static_cast<std::size_t>(got)) != "ready\n") return std::nullopt;
    return std::chrono::duration<double, std::milli>(ready - start).count();
}

bool Measure(const char* mode, bool headless, int runs, double targetMs) {
    char folder[] = "/tmp/holdout-start-XXXXXX";
    if (!mkdtemp(folder)) return false;
    std::filesystem::path profile = std::filesystem::path(folder) / "profile.db";
    std::optional<double> first = TimeOneStart(profile, headless);
    std::vector<double> times;
    for (int i = 0; i < runs && first; ++i)
        if (std::optional<double> ms = TimeOneStart(profile, headless)) times.push_back(*ms);
    std::filesystem::remove_all(folder);
    if (!first || times.size() != static_cast<std::size_t>(runs)) {
        std::fprintf(stderr, "start mode=%s: the game did not report its first frame\n", mode);
        return false;
    }
    std::sort(times.begin(), times.end());
    std::printf("start mode=%s runs=%d first_run_ms=%.1f median_ms=%.1f min_ms=%.1f target_ms=%.0f\n", mode, runs, *first,
                times[times.size() / 2], times.front(), targetMs);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = std::max(1, holdout::bench::IntArg(argc, argv, "--runs", 15));
    bool ok = Measure("headless", true, runs, 25);
    if (std::getenv("DISPLAY")) {
        ok = Measure("window", false, runs, 250) && ok;
    } else {
        std::printf("start mode=window skipped: no DISPLAY\n");
    }
    return ok ? 0 : 1;
}
