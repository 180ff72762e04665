// The way from the title to a level through the real binary, headless, as a player taps it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::Named;
using testing::NamedText;
namespace fs = std::filesystem;

// One run walks the whole way, and dumps between the taps record each screen. A tap that misses
// therefore shows up in the next dump and in those after it.
TEST(MenuRun, TitleMapDifficultyLoadoutAndPlayIntoLevelOne) {
    testing::TempFolder dir;
    auto path = [&](const char* name) { return (dir / name).string(); };
    // The pauses between lines give each screen time to open before the next tap. The drag has to
    // come before the click on Tower10, which is further down the list. The closing dump is half a
    // second after Play, and the level dump two seconds after that.
    std::ofstream(path("script.txt")) << "0.5 dump " << path("title.json") << "\n"
                                      << "1.5 click btn_Start\n"
                                      << "3 dump " << path("map.json") << "\n"
                                      << "3.1 click btn_Level1\n"
                                      << "3.8 click btn_Medium\n"
                                      << "4.5 dump " << path("loadout.json") << "\n"
                                      << "4.6 click Tower3/gun_Main\n"
                                      << "4.7 drag Tower6/btn_Buy Tower1/Art\n"  // the list scrolls to its end
                                      << "5.5 click Tower10/gun_Main\n"
                                      << "5.7 click btn_Play\n"
                                      << "6.2 dump " << path("closing.json") << "\n"
                                      << "8.2 dump " << path("level.json") << "\n";
    testing::ProcessResult run = testing::RunHoldout("--headless --profile " + path("p.db") +
                                                     " --set Bought=29 --seconds 8.5 --script " + path("script.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The dumps are read only after the run has ended well, so each file is complete.
    auto dump = [&](const char* name) {
        std::ifstream in(path(name));
        return json::parse(in);
    };

    json title = dump("title.json");
    EXPECT_TRUE(Named(title, "panel_Title") != nullptr);
    EXPECT_FALSE(Named(title, "panel_Map") != nullptr);
    json map = dump("map.json");
    EXPECT_TRUE(Named(map, "panel_Level1") != nullptr);
    EXPECT_FALSE(Named(map, "panel_Level2") != nullptr);
    EXPECT_EQ(NamedText(map, "text_TotalStar"), "X 0");
    json loadout = dump("loadout.json");
    EXPECT_TRUE(Named(loadout, "panel_PickGun") != nullptr);
    // Level counts from 0 here, so the first level is stored as 0, while IDSceneIsLoaded below
    // holds 1 for the same level. The Medium button gives Grade 2.
    EXPECT_EQ(loadout["profile"]["Level"], 0);
    EXPECT_EQ(loadout["profile"]["Grade"], 2);
    json closing = dump("closing.json");
    EXPECT_EQ(closing["scene"], "GameMenu") << "the gate closes first";
    // The script picks Tower3 and then Tower10, which appear as 3 and a after a leading 1 it did
    // not pick. The loadout is already stored while the menu is still the scene.
    EXPECT_EQ(closing["profile"]["NumberGun"], "13a00");
    EXPECT_EQ(closing["profile"]["IDSceneIsLoaded"], 1);
    json level = dump("level.json");
    EXPECT_EQ(level["scene"], "Level1");
    // Checked again after the scene change, to show that loading the level leaves the chosen
    // loadout as it was.
    EXPECT_EQ(level["profile"]["NumberGun"], "13a00");
}

}  // namespace
}  // namespace holdout
