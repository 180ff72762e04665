// A new player's first visit through the real binary: title, level 1 on Easy, a won level and
// back to the map with the next level open.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::Named;

const std::string kFirstPlayThrough = std::string(HOLDOUT_TEST_DATA) + "/FirstPlayThrough.txt";

// The script with a dump in the middle of the level; actions run in the order written.
std::string WithLevelDump(std::string script, const std::string& dumpPath) {
    std::size_t at = script.find("\n78g ");
    EXPECT_NE(at, std::string::npos) << kFirstPlayThrough;
    return script.insert(at + 1, "60g dump " + dumpPath + "\n");
}

TEST(FirstPlayThrough, AFreshProfileWinsLevelOneAndFindsLevelTwoOpen) {
    testing::TempFolder folder;
    std::string midLevel = folder.path() + "/level.json", end = folder.path() + "/end.json";
    std::string script = folder.Write("player.txt", WithLevelDump(testing::FileText(kFirstPlayThrough), midLevel));
    testing::ProcessResult r = testing::RunHoldout("--headless --profile " + folder.path() + "/p.db --seconds 146 --script " +
                                                   script + " --dump " + end);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    json level = json::parse(std::ifstream(midLevel));
    EXPECT_EQ(level["scene"], "Level1");
    EXPECT_EQ(level["profile"]["Grade"], 1) << "Easy";
    EXPECT_EQ(level["profile"]["NumberGun"], "10000") << "the first-run loadout";

    json map = json::parse(std::ifstream(end));
    EXPECT_EQ(map["scene"], "GameMenu");
    EXPECT_TRUE(Named(map, "panel_Map") != nullptr);
    EXPECT_EQ(Named(map, "text_TotalStar")->at("text"), "X 1");
    EXPECT_TRUE(Named(map, "panel_Level2") != nullptr) << "level 2 open";
    EXPECT_FALSE(Named(map, "panel_Level3") != nullptr) << "level 3 still closed";
    EXPECT_EQ(map["profile"]["StarLevel_0"], 1);
    EXPECT_EQ(map["profile"]["CountLevelPass"], 1);
    EXPECT_GT(map["profile"]["Money"], 500) << "the victory paid";
}

}  // namespace
}  // namespace holdout
