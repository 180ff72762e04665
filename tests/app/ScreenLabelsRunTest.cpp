// Every label a player sees on the README's screens fits its rectangle, measured with the fonts
// that draw it, in a window of each common shape: the game in its real window on a virtual
// display, driven through the screenshots' own scripts (scripts/shots.txt).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

struct Size {
    const char* shape;
    int width, height;
};
constexpr Size kSizes[] = {{"16:9", 1280, 720}, {"4:3", 960, 720}, {"21:9", 1680, 720}};


std::string Tag(const Shot& shot, const Size& size) { return shot.name + "-" + std::to_string(size.width); }

// The labels of one dump that do not fit, as "shot at 4:3: path 'text'"; an error line without a dump.
std::vector<std::string> Overflows(const Shot& shot, const Size& size, const fs::path& dir) {
    std::string where = shot.name + " at " + size.shape;
    std::ifstream in(dir / (Tag(shot, size) + ".json"));
    nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded() || !dump["objects"].is_array()) return {where + ": no dump (" + (dir / (Tag(shot, size) + ".log")).string() + ")"};
    std::vector<std::string> out;
    for (const nlohmann::json& o : dump["objects"])
        if (o["active"] == true && o.value("fits", true) == false)
            out.push_back(where + ": " + o["path"].get<std::string>() + " \'" + o["text"].get<std::string>() + "\'");
    return out;
}

TEST(ScreenLabels, EveryShownLabelFitsItsRectangleOnEveryScreenOfTheScreenshotsAtThreeShapes) {
    auto dir = fs::temp_directory_path() / ("holdout-labels-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<Shot> shots = ReadShots();
    ASSERT_GT(shots.size(), 10u);
    std::vector<std::string> overflows;
    for (const Shot& shot : shots) {
        std::string commands;  // the three shapes side by side on one display
        for (const Size& size : kSizes) commands += ShotCommand(shot, size.width, size.height, Tag(shot, size), dir) + " & ";
        // on a display wide enough for every window
        ASSERT_EQ(std::system(OnDisplay(commands + "wait", 1680, 720).c_str()), 0) << shot.name;
        for (const Size& size : kSizes)
            for (std::string& o : Overflows(shot, size, dir)) overflows.push_back(std::move(o));
    }
    std::string report;
    for (const std::string& o : overflows) report += "\n  " + o;
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " labels do not fit:" << report;
    if (overflows.empty()) fs::remove_all(dir);
}

}  // namespace
}  // namespace holdout
