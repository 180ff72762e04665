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
#include <set>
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
// Known and open, each a layout decision of its screen; until it is taken these stand here, and
// the test says when one of them is fixed.
// - On a 19.5:9 screen the level camera comes closer (4.14 instead of 5) while the HUD grows with
//   the screen: the NEXT WAVE button in the bottom-right corner covers the lower half of the slot
//   beside it.
// - On screens wider than 16:9 the upgrade shop's page and the loadout box shrink to fit the
//   height: the upgrade buttons' rows and the loadout's coin button come closer than a finger.
const std::set<std::string> kKnownTooSmall = {
    "countin: Slots/Slot9/SlotUI", "drag: Slots/Slot9/SlotUI", "bar_access: Slots/Slot9/SlotUI", "level: Slots/Slot9/SlotUI",
    "tower_panel: Slots/Slot9/SlotUI",
    "drag_access: Slots/Slot9/SlotUI", "panel_edge: Slots/Slot11/SlotUI", "timed: Slots/Slot11/SlotUI",
    "loadout: Canvas/panel_PickGun/panel_Box/btn_ShopCoins",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Machine/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Ice/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Laser/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Voltage/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Reaper/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Toxic/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Canon/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Tobber/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Tesla/btn_Upgrade",
    "upgrade: Canvas/panel_Pages/page_Towers/Tower_Mission/btn_Upgrade"};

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
    std::set<std::string> stillSmall;
    int measured = 0;
    for (const Shot& shot : shots)
        for (auto& [control, size] : TooSmall(shot, dir, measured)) {
            if (kKnownTooSmall.contains(control)) {
                stillSmall.insert(control);
            } else {
                small.push_back(control + " " + size);
            }
        }
    EXPECT_GT(measured, 50) << "controls measured";
    std::string report;
    for (const std::string& s : small) report += "\n  " + s;
    EXPECT_TRUE(small.empty()) << small.size() << " controls under " << kMinPixels << " pixels:" << report;
    for (const std::string& known : kKnownTooSmall)
        EXPECT_TRUE(stillSmall.contains(known)) << known << " is big enough now: take it off the known list";
    if (small.empty()) fs::remove_all(dir);
}

}  // namespace
}  // namespace holdout
