#pragma once
// The screens the README's screenshots show (scripts/shots.txt), read as the screenshot script
// reads them: one shot a block, its scene, its seconds, its profile and its driver lines.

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

}  // namespace holdout::testing
