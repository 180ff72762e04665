// Level 1 on Easy played through the real binary by a scripted player who builds and upgrades
// towers, and by the same player without the towers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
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

const std::string kLevel1Player = std::string(HOLDOUT_TEST_DATA) + "/Level1EasyTowers.txt";
constexpr int kCoinsBefore = 100;

// The player's script with every tower gesture taken out: only the speed changes stay.
std::string WithoutTowers(const std::string& script) {
    std::istringstream in(script);
    std::string out, line;
    while (std::getline(in, line))
        if (line.find(" speed ") != std::string::npos) out += line + "\n";
    return out;
}

TEST(LevelWin, PlacedTowersWinLevelOneOnEasyAndNoTowersLoseIt) {
    struct Case {
        const char* player;
        std::string script;
        bool won;
    };
    const std::string script = testing::FileText(kLevel1Player);
    ASSERT_NE(script.find(" drag Gun1 "), std::string::npos) << kLevel1Player;
    for (const Case& c : {Case{"towers", script, true}, Case{"no towers", WithoutTowers(script), false}}) {
        testing::TempFolder folder;
        std::string scriptPath = folder.Write("player.txt", c.script);
        std::string dumpPath = folder.path() + "/end.json";
        testing::ProcessResult r = testing::RunHoldout(
            "--headless --profile " + folder.path() + "/p.db --set Grade=1 --set Level=0 --set NumberGun=10000 --set Money=" +
            std::to_string(kCoinsBefore) + " --scene 1 --seconds 400 --script " + scriptPath + " --dump " + dumpPath);
        ASSERT_EQ(r.exitCode, 0) << c.player << "\n" << r.output;

        json end = json::parse(std::ifstream(dumpPath));
        const json& profile = end["profile"];  // a key never written is left out
        EXPECT_EQ(Named(end, "panel_Victory") != nullptr, c.won) << c.player;
        EXPECT_EQ(Named(end, "panel_GameOver") != nullptr, !c.won) << c.player;
        EXPECT_EQ(profile.value("StarLevel_0", 0), c.won ? 1 : 0) << c.player;
        EXPECT_EQ(profile.value("CountLevelPass", 0), c.won ? 1 : 0) << c.player;
        int score = std::stoi(Named(end, "scoreIngame")->at("text").get<std::string>());
        EXPECT_EQ(profile["Money"], kCoinsBefore + (c.won ? score / 36 : 0)) << c.player << ", score " << score;
    }
}

}  // namespace
}  // namespace holdout
