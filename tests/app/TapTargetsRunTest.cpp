// Every control of the README's screens is big enough for a finger on the phone the game is made
// for: at least 48 dp across both ways on a 6-inch 2340 x 1080 screen, measured as the area
// where a tap really reaches it (its neighbours and what covers it included). The game runs in
// its real window at that size on a virtual display, driven through the screenshots' own
// scripts (scripts/shots.txt), and its dump measures each control the player can tap.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ShotScripts.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using testing::ShotCommand;
using testing::OnDisplay;
using testing::ReadShots;
using testing::Shot;

constexpr int kWidth = 2340, kHeight = 1080;
// 48 dp in pixels: a dp is 1/160 inch, and a 6-inch diagonal of 2340 x 1080 pixels is 429.5 per inch.
const double kMinPixels = 48 * std::hypot(kWidth, kHeight) / 6 / 160;
constexpr int kAtOnce = 3;  // windows on the display at a time
// The controls of one dump that are too small, as "shot: path" and "90x140"; an error line without a dump.
std::vector<std::pair<std::string, std::string>> TooSmall(const Shot& shot, const fs::path& dir, int& measured) {
    std::ifstream in(dir / (shot.name + ".json"));
    nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded() || !dump["objects"].is_array()) return {{shot.name + ": no dump", (dir / (shot.name + ".log")).string()}};
    std::vector<std::pair<std::string, std::string>> out;
    for (const nlohmann::json& o : dump["objects"]) {
        if (o["active"] != true || !o.contains("tap") || !o["tap"].is_array()) continue;
        ++measured;
        double w = o["tap"][0], h = o["tap"][1];
        if (w < kMinPixels || h < kMinPixels)
            out.emplace_back(shot.name + ": " + o["path"].get<std::string>(), std::to_string(int(w)) + "x" + std::to_string(int(h)));
    }
    return out;
}

TEST(TapTargets, EveryControlOfTheScreenshotsScreensIsAtLeast48DpOnA6InchPhone) {
    auto dir = fs::temp_directory_path() / ("holdout-taps-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<Shot> shots = ReadShots();
    ASSERT_GT(shots.size(), 10u);
    for (std::size_t first = 0; first < shots.size(); first += kAtOnce) {
        std::string commands;
        for (std::size_t i = first; i < shots.size() && i < first + kAtOnce; ++i) commands += ShotCommand(shots[i], kWidth, kHeight, shots[i].name, dir) + " & ";
        ASSERT_EQ(std::system(OnDisplay(commands + "wait", kWidth, kHeight).c_str()), 0) << shots[first].name;
    }
    std::vector<std::string> small;
    int measured = 0;
    for (const Shot& shot : shots)
        for (auto& [control, size] : TooSmall(shot, dir, measured)) small.push_back(control + " " + size);
    EXPECT_GT(measured, 50) << "controls measured";
    std::string report;
    for (const std::string& s : small) report += "\n  " + s;
    EXPECT_TRUE(small.empty()) << small.size() << " controls under " << kMinPixels << " pixels:" << report;
    if (small.empty()) fs::remove_all(dir);
}

}  // namespace
}  // namespace holdout
