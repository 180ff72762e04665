// Processor time of the game standing on its title screen in a window: the game is started, left
// to settle, and its use over the next seconds is read from /proc (the game and any program it
// started). Needs a display; without one it runs itself under xvfb-run.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/XvfbRelaunch.h"

extern char** environ;

namespace {

constexpr double kSettleSeconds = 3;   // the menu's opening moves end well within this
constexpr double kMeasureSeconds = 10;

struct Usage {
    long long ticks = 0;  // user + system clock ticks
    int ppid = 0;
};

// /proc/PID/stat: the command name in parentheses may hold spaces; the fields after it are fixed.
bool ReadStat(const std::string& pid, Usage& out) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t close = all.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream fields(all.substr(close + 2));
    std::string state, skip;
    long long utime = 0, stime = 0;
    fields >> state >> out.ppid;
    for (int i = 0; i < 9; ++i) fields >> skip;  // pgrp .. cmajflt
    fields >> utime >> stime;
    out.ticks = utime + stime;
    return static_cast<bool>(fields);
}

// Ticks of the process and of its live descendants.
long long TreeTicks(int root) {
    std::vector<std::pair<int, Usage>> all;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        Usage u;
        if (ReadStat(name, u)) all.push_back({std::stoi(name), u});
    }
    std::vector<int> tree{root};
    long long ticks = 0;
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, usage] : all) {
            if (pid == tree[i]) ticks += usage.ticks;
            if (usage.ppid == tree[i]) tree.push_back(pid);
        }
    return ticks;
}

pid_t StartGame(const std::filesystem::path& profile, double seconds) {
    std::vector<std::string> args{HOLDOUT_BINARY, "--profile", profile.string(), "--set", "FirstOnApp=1", "--set",
                                  "TutNum=1",     "--seconds", std::to_string(seconds)};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

int main(int argc, char** argv) {
    holdout::testing::RelaunchUnderXvfbWithoutDisplay(std::vector<std::string>(argv, argv + argc));
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("holdout-idle-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    pid_t game = StartGame(dir / "profile.db", kSettleSeconds + kMeasureSeconds + 2);
    if (game < 0) {
        std::fprintf(stderr, "bench_idle: cannot start %s\n", HOLDOUT_BINARY);
        return 1;
    }
    Sleep(kSettleSeconds);
    long long before = TreeTicks(game);
    auto start = std::chrono::steady_clock::now();
    Sleep(kMeasureSeconds);
    long long after = TreeTicks(game);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    waitpid(game, &status, 0);
    std::filesystem::remove_all(dir);
    double cpu = static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf("bench_idle: title screen in a window, %.1f s after %.0f s to settle\n", wall, kSettleSeconds);
    std::printf("  processor time: %.3f s, %.2f %% of one core\n", cpu, 100 * cpu / wall);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_idle: the game did not end normally\n");
        return 1;
    }
    return 0;
}
