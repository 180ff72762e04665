// Cold start of the game: a fresh process each run, timed from its spawn to the line "ready" it
// writes once the first menu frame is shown (--ready-fd). Headless, and in a window on $DISPLAY
// (scripts/bench.sh gives it Xvfb). Every run of a mode shares one profile folder, as a player's
// runs share theirs: the first run fills the sprite raster cache beside it and is printed apart,
// then the median of the runs after it. Beside the wall time: the processor time the game's
// threads had used by then, and the shared libraries it had loaded.
// --against another build of the game alternates its runs with this build's, run for run, so that
// a busy machine weighs on both alike, and prints its line after this build's.
//   bench_start [--runs N] [--against PROGRAM]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/BenchTools.h"

extern char** environ;

namespace {

constexpr int kReadyFd = 3;

struct Start {
    double wallMs = 0;
    double cpuMs = 0;  // of the threads still running at the "ready" line
    int libraries = 0;
};

// Processor time of every thread of `pid`, from the scheduler's own count (nanoseconds).
double CpuMs(pid_t pid) {
    std::error_code error;
    double ns = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        double onCpu = 0;
        if (std::ifstream(task.path() / "schedstat") >> onCpu) ns += onCpu;
    }
    return ns / 1e6;
}

// The shared objects mapped into `pid`, the program's own window library included.
int SharedLibraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);) {
        std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) files.insert(line.substr(path));
    }
    return static_cast<int>(files.size());
}

// From spawning `program` to its "ready" line; none when it never said so.
std::optional<Start> TimeOneStart(const char* program, const std::filesystem::path& profile, bool headless) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;  // the child keeps only its copy as kReadyFd
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReadyFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string profileArg = profile.string(), fdArg = std::to_string(kReadyFd);
    std::vector<const char*> args{program, "--profile", profileArg.c_str(), "--ready-fd", fdArg.c_str(), "--frames", "1"};
    if (headless) args.push_back("--headless");
    args.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, program, &actions, nullptr, const_cast<char**>(args.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    char line[16] = {};
    ssize_t got = read(fds[0], line, sizeof line - 1);
    auto ready = std::chrono::steady_clock::now();
    Start run{std::chrono::duration<double, std::milli>(ready - start).count(), CpuMs(child), SharedLibraries(child)};
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got <= 0 || std::string(line, static_cast<std::size_t>(got)) != "ready\n") return std::nullopt;
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One build's runs of a mode, in a profile folder of its own.
struct Series {
    const char* program;
    std::string label;  // " program=PATH" for the build compared against
    std::filesystem::path profile;
    std::optional<Start> first;
    std::vector<Start> runs;

    void Print(const char* mode, int wanted, double targetMs) const {
        std::vector<double> wall, cpu;
        for (const Start& r : runs) wall.push_back(r.wallMs), cpu.push_back(r.cpuMs);
        std::printf("start mode=%s runs=%d first_run_ms=%.1f median_ms=%.1f min_ms=%.1f cpu_median_ms=%.1f libraries=%d target_ms=%.0f%s\n",
                    mode, wanted, first->wallMs, Median(wall), *std::min_element(wall.begin(), wall.end()), Median(cpu),
                    runs.back().libraries, targetMs, label.c_str());
    }
};

bool Measure(const char* mode, bool headless, int runs, double targetMs, const std::vector<const char*>& programs) {
    char folder[] = "/tmp/holdout-start-XXXXXX";
    if (!mkdtemp(folder)) return false;
    std::vector<Series> builds;
    for (std::size_t i = 0; i < programs.size(); ++i)
        builds.push_back({programs[i], i == 0 ? "" : std::string(" program=") + programs[i],
                          std::filesystem::path(folder) / std::to_string(i) / "profile.db", std::nullopt, {}});
    bool ok = true;
    for (Series& b : builds) {
        std::filesystem::create_directories(b.profile.parent_path());
        b.first = TimeOneStart(b.program, b.profile, headless);
        ok = ok && b.first;
    }
    for (int i = 0; i < runs && ok; ++i)
        for (Series& b : builds)
            if (std::optional<Start> run = TimeOneStart(b.program, b.profile, headless)) b.runs.push_back(*run);
    std::filesystem::remove_all(folder);
    for (const Series& b : builds) ok = ok && b.runs.size() == static_cast<std::size_t>(runs);
    if (!ok) {
        std::fprintf(stderr, "start mode=%s: the game did not report its first frame\n", mode);
        return false;
    }
    for (const Series& b : builds) b.Print(mode, runs, targetMs);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = std::max(1, holdout::bench::IntArg(argc, argv, "--runs", 15));
    std::vector<const char*> programs{HOLDOUT_BINARY};
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--against") programs.push_back(argv[i + 1]);
    bool ok = Measure("headless", true, runs, 25, programs);
    if (std::getenv("DISPLAY")) {
        ok = Measure("window", false, runs, 250, programs) && ok;
    } else {
        std::printf("start mode=window skipped: no DISPLAY\n");
    }
    return ok ? 0 : 1;
}
