#pragma once
// The screens the README's screenshots show (scripts/shots.txt), read as the screenshot script
// reads them: one shot a block, its scene, its seconds, its profile and its driver lines.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace holdout::testing {

struct Shot {
    std::string name, scene;
    double seconds = 0;
    std::string sets;
    std::string prepare;  // "SCENE SECONDS OPTIONS": a headless run on the shot's profile first
    std::vector<std::string> lines;
};

inline std::filesystem::path Root() { return std::filesystem::path(HOLDOUT_TEST_DATA) / ".." / ".." / ".."; }

inline std::vector<Shot> ReadShots() {
    std::vector<Shot> shots;
    std::ifstream in(Root() / "scripts" / "shots.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string word, rest;
        words >> word;
        std::getline(words >> std::ws, rest);
        if (word == "shot") {
            Shot shot;
            std::istringstream(rest) >> shot.name >> shot.scene >> shot.seconds;
            shots.push_back(shot);
        } else if (shots.empty() || word == "needs" || word == "fast") {
            continue;
        } else if (word == "sets") {
            shots.back().sets = rest;
        } else if (word == "prepare") {
            shots.back().prepare = rest;
        } else if (word == "include") {
            std::ifstream included(Root() / rest);
            for (std::string l; std::getline(included, l);)
                if (!l.empty() && l[0] != '#') shots.back().lines.push_back(l);
        } else {
            shots.back().lines.push_back(line);
        }
    }
    return shots;
}

// The shot's preparation on its profile (a headless run from the repository's root), then "&& "
// for the command that follows; nothing when the shot needs none.
inline std::string Prepared(const Shot& shot, const std::filesystem::path& profile) {
    if (shot.prepare.empty()) return "";
    std::istringstream words(shot.prepare);
    std::string scene, seconds, options;
    words >> scene >> seconds;
    std::getline(words >> std::ws, options);
    return "(cd " + Root().string() + " && " + HOLDOUT_BINARY + " --headless --profile " + profile.string() + " --scene " + scene +
           " --seconds " + seconds + " " + options + ") >/dev/null 2>&1 && ";
}

// `commands` (the shots' windows, run together) on the display, or on a virtual one of
// `width` x `height` when there is none.
inline std::string OnDisplay(const std::string& commands, int width, int height) {
    std::string env = "ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ";
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return env + "sh -c '" + commands + "'";
    return env + "xvfb-run -a -s '-screen 0 " + std::to_string(width) + "x" + std::to_string(height) + "x24' sh -c '" +
           commands + "'";
}

// The game in a window of `width` x `height` playing the shot's script, which ends with a dump of
// the screen the screenshot shows, written to dir/TAG.json (its log to dir/TAG.log). The shot plays
// undrawn up to half a second before its end (the two-minute fights too), then in its window; the
// run ends with the script, right after the dump: on a loaded machine the window's frames are slow
// and the script's clock lags the wall clock, so the run's own limit is far off.
inline std::string ShotCommand(const Shot& shot, int width, int height, const std::string& tag,
                               const std::filesystem::path& dir) {
    constexpr double kDrawnSeconds = 0.5, kRunLimit = 60;
    std::filesystem::path script = dir / (tag + ".txt"), profile = dir / (tag + ".db");
    std::ofstream out(script);
    for (const std::string& l : shot.lines) out << l << "\n";
    out << shot.seconds - 0.3 << " dump " << (dir / (tag + ".json")).string() << "\n";
    out << shot.seconds - 0.3 << " quit\n";
    return Prepared(shot, profile) + HOLDOUT_BINARY + " --profile " + profile.string() + " --scene " + shot.scene + " " +
           shot.sets + " --size " + std::to_string(width) + "x" + std::to_string(height) + " --seconds " +
           std::to_string(shot.seconds + kRunLimit) + " --fast-forward " +
           std::to_string(std::max(0.0, shot.seconds - kDrawnSeconds)) + " --script " + script.string() + " >" +
           (dir / (tag + ".log")).string() + " 2>&1";
}

}  // namespace holdout::testing
