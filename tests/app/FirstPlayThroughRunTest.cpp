// A new player's first visit through the real binary: title, level 1 on Easy, a won level and
// back to the map with the next level open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;

const std::string kPlayer = std::string(HOLDOUT_TEST_DATA) + "/FirstPlayThrough.txt";

std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// The script with a dump in the middle of the level; actions run in the order written.
std::string WithLevelDump(std::string script, const std::string& dumpPath) {
    std::size_t at = script.find("\n78g ");
    EXPECT_NE(at, std::string::npos) << kPlayer;
    return script.insert(at + 1, "60g dump " + dumpPath + "\n");
}

const json* Named(const json& dump, const std::string& name) {
    for (const json& o : dump["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

bool Shown(const json& dump, const std::string& name) {
    const json* o = Named(dump, name);
    return o && (*o)["active"] == true;
}

TEST(FirstPlayThrough, AFreshProfileWinsLevelOneAndFindsLevelTwoOpen) {
    testing::TempFolder folder;
    std::string midLevel = folder.path() + "/level.json", end = folder.path() + "/end.json";
    std::string script = folder.Write("player.txt", WithLevelDump(ReadFile(kPlayer), midLevel));
    testing::ProcessResult r = testing::RunHoldout("--headless --profile " + folder.path() + "/p.db --seconds 146 --script " +
                                                   script + " --dump " + end);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    json level = json::parse(std::ifstream(midLevel));
    EXPECT_EQ(level["scene"], "Level1");
    EXPECT_EQ(level["profile"]["Grade"], 1) << "Easy";
    EXPECT_EQ(level["profile"]["NumberGun"], "10000") << "the first-run loadout";

    json map = json::parse(std::ifstream(end));
    EXPECT_EQ(map["scene"], "GameMenu");
    EXPECT_TRUE(Shown(map, "panel_Map"));
    EXPECT_EQ(Named(map, "text_TotalStar")->at("text"), "X 1");
    EXPECT_TRUE(Shown(map, "panel_Level2")) << "level 2 open";
    EXPECT_FALSE(Shown(map, "panel_Level3")) << "level 3 still closed";
    EXPECT_EQ(map["profile"]["StarLevel_0"], 1);
    EXPECT_EQ(map["profile"]["CountLevelPass"], 1);
    EXPECT_GT(map["profile"]["Money"], 500) << "the victory paid";
}

}  // namespace
}  // namespace holdout
