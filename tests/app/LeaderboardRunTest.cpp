// The leaderboards through the real binary, headless: the map's Ranking button reports the six
// values, the dump shows what the profile keeps, and the screen shows it to the player.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::Text;

TEST(LeaderboardRun, TheRankingButtonReportsTheCoinBalanceAndTheScreenShowsIt) {
    testing::TempFolder dir;
    auto path = [&](const char* name) { return (dir / name).string(); };
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the game starts and reads it. The dump comes half a second after the Ranking click
    // and half a second before the run ends at 4.
    std::ofstream(path("script.txt")) << "1.5 click btn_Start\n"
                                      << "3 click btn_Ranking\n"
                                      << "3.5 dump " << path("boards.json") << "\n";
    testing::ProcessResult run = testing::RunHoldout("--headless --profile " + path("p.db") +
                                                     " --set Money=1234 --set WinHard=3 --seconds 4 --script " +
                                                     path("script.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(path("boards.json"));
    json dump = json::parse(in);
    json coins;
    // The board is found by its name, so the order in the dump does not matter. If it is absent,
    // coins stays null and the assertion below prints the whole list.
    for (const json& board : dump["leaderboards"])
        if (board["board"] == "Total_Coins") coins = board;
    ASSERT_FALSE(coins.is_null()) << dump["leaderboards"].dump();
    EXPECT_EQ(coins["current"], 1234);
    // The profile is new, so the first reported balance is also the best one.
    EXPECT_EQ(coins["best"], 1234);
    EXPECT_EQ(dump["leaderboards"].size(), 6u);
    // The dump keeps the plain number 1234 while the screen groups the thousands. The suffix names
    // the row as well as the label, since a label name such as text_Current alone would not say
    // which board it belongs to.
    EXPECT_EQ(Text(dump, "Total_Coins/text_Current"), "1,234");
    EXPECT_EQ(Text(dump, "Win_Times_Hard_Mode/text_Best"), "3");
    // The size is asserted first because the next line indexes entry 0.
    ASSERT_EQ(dump["notifications"].size(), 1u) << "the repeating one, scheduled at start";
    EXPECT_EQ(dump["notifications"][0]["category"], "notification.category.dailyplay");
}

}  // namespace
}  // namespace holdout
