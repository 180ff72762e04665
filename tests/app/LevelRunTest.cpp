// Levels played through the real binary, headless, as a bot would: scripts press the buttons and
// dumps show what the player would see.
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

// Each test writes a script, runs the game to its end and then reads the dumps the script asked
// for. The folder, and with it p.db and script.txt, lives as long as one test, so a second Run in
// the same test continues with the same profile and overwrites the script.
struct LevelRun : ::testing::Test {
    testing::TempFolder dir;  // a folder of its own: other builds on this machine run the same tests
    std::string Path(const std::string& name) const { return (fs::path(dir.path()) / name).string(); }

    // Runs `args` with a script of `lines`; fails the test when the run fails.
    void Run(const std::string& args, const std::string& lines, const std::string& environment = "") {
        std::ofstream(Path("script.txt")) << lines;
        testing::ProcessResult r = testing::RunHoldout("--headless --profile " + Path("p.db") + " " + args + " --script " + Path("script.txt"), environment);
        // A failed assertion here returns from Run only; the calling test goes on to its next
        // line.
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    json Dump(const std::string& name) const {
        std::ifstream in(Path(name));
        return json::parse(in);
    }
};

TEST_F(LevelRun, Level1EasyWithoutTowersIsLostAndTheFinishButtonGoesHome) {
    std::string script;
    // The dumps fall on the half seconds, away from the moments the count changes. At 0.5 the
    // label ends in 6, at 6.5 in 0, and by 7.5 the count-in is over.
    for (int s = 0; s <= 7; ++s) script += std::to_string(s) + ".5g dump " + Path("count" + std::to_string(s) + ".json") + "\n";
    script += "8g speed 2\n";
    // The dump and the click share a time and run in the order written, so the dump still sees the
    // game-over panel.
    script += "540g dump " + Path("lost.json") + "\n";
    script += "540g click panel_GameOver/panel_Image/btn_Finish\n";
    script += "541.5g dump " + Path("closing.json") + "\n";
    script += "542.5g dump " + Path("home.json") + "\n";
    Run("--set Grade=1 --scene 1 --seconds 600", script);

    for (int s = 0; s <= 6; ++s)
        EXPECT_EQ(NamedText(Dump("count" + std::to_string(s) + ".json"), "finalwave"), "ENEMIES COMING..." + std::to_string(6 - s)) << "second " << s;
    json started = Dump("count7.json");
    EXPECT_EQ(NamedText(started, "finalwave"), "<hidden>");
    EXPECT_EQ(NamedText(started, "waveLabel"), "WAVE 1 ");
    EXPECT_EQ(started["profile"]["WavesPass"], 1);

    json lost = Dump("lost.json");
    EXPECT_EQ(NamedText(lost, "healthLabel"), "0");
    EXPECT_NE(Named(lost, "panel_GameOver"), nullptr);
    EXPECT_EQ(lost["profile"]["DefeatTimes"], 1);
    // The script had set the speed to 2 at 8g, so 1.0 shows that it does not outlast the defeat.
    EXPECT_EQ(lost["timeScale"], 1.0);
    EXPECT_EQ(Dump("closing.json")["scene"], "Level1") << "the gate closes over the level first";
    json home = Dump("home.json");
    EXPECT_EQ(home["scene"], "GameMenu");
    EXPECT_NE(Named(home, "NextSceneCanvas"), nullptr) << "the gate came along to open over the menu";
}

TEST_F(LevelRun, HudShowsLevelGradeTargetAndMoney) {
    struct Case {
        std::string args;
        std::string label, text;
    };
    // Each case names its grade and scene, because all of them run on one profile and would
    // otherwise inherit the grade of the case before.
    const Case cases[] = {
        {"--set Grade=1 --scene 1", "Level_Infor", "LEVEL 1 - EASY"},
        {"--set Grade=2 --scene 13", "waveMax", "/ 165"},
        {"--set Grade=3 --scene 1", "MONEYLabel", "$ 400"},  // the third entry of level 1's MONEYLevel
        {"--set Grade=3 --scene 4", "Level_Infor", "LEVEL 4 - HARD"},
    };
    for (const Case& c : cases) {
        // By 8g the count-in, which the test above finds finished at 7.5, no longer covers the
        // level's labels.
        Run(c.args + " --seconds 9", "8g dump " + Path("d.json") + "\n");
        EXPECT_EQ(NamedText(Dump("d.json"), c.label), c.text) << c.args;
    }
}

TEST_F(LevelRun, ATimedLevelsClockPlateShowsOnlyWithItsRunningClock) {
    Run("--set Grade=2 --scene 4 --seconds 10", "3g dump " + Path("counting.json") + "\n9g dump " + Path("running.json") + "\n");
    json counting = Dump("counting.json");
    // The lookup goes by the end of the path, not by name, to hit the Plate under ClockPlate and
    // no other object called Plate. It finds active objects only, so null means the plate is not
    // showing.
    EXPECT_EQ(testing::Object(counting, "ClockPlate/Plate"), nullptr) << "no empty plate in the count-in";
    EXPECT_EQ(NamedText(counting, "timeCount"), "<hidden>");
    json running = Dump("running.json");
    EXPECT_NE(testing::Object(running, "ClockPlate/Plate"), nullptr);
    EXPECT_NE(NamedText(running, "timeCount"), "<hidden>");
}

TEST_F(LevelRun, MenuPausesAndReplayStartsTheLevelAgain) {
    // The open menu sets the time scale to 0, and the lines at 4 and 5 must still run then, so
    // they carry no g.
    Run("--set Grade=1 --scene 2 --seconds 12",
        "3g click btn_Menu\n"
        "4 dump " + Path("menu.json") + "\n"
        "5 click btn_Replay\n"
        "5.5 dump " + Path("replayed.json") + "\n"
        "7 key back\n"
        "8 dump " + Path("back.json") + "\n");
    json menu = Dump("menu.json");
    EXPECT_EQ(menu["timeScale"], 0.0);
    EXPECT_NE(Named(menu, "panel_menu"), nullptr);
    json replayed = Dump("replayed.json");
    EXPECT_EQ(replayed["timeScale"], 1.0);
    EXPECT_EQ(Named(replayed, "panel_menu"), nullptr);
    // The dump is half a second after Replay, the same point at which a fresh level shows 6.
    EXPECT_EQ(NamedText(replayed, "finalwave"), "ENEMIES COMING...6") << "the count-in starts over";
    EXPECT_EQ(Dump("back.json")["timeScale"], 0.0) << "the back key opens the menu too";
}

TEST_F(LevelRun, ABadLevelFileIsNamedAndLeadsBackToTheMenu) {
    // Builds an asset folder that links to the real entries except levels, which is a real folder
    // of its own. If levels were linked too, writing level03.json would overwrite the game's own
    // file.
    fs::path assets = Path("assets");
    fs::create_directories(assets / "levels");
    for (const fs::directory_entry& e : fs::directory_iterator(HOLDOUT_ASSET_DIR))
        if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), assets / e.path().filename());
    // MONEYLevel has two entries, while the Grade 3 case above reads a third. The message must
    // name both the file and this key.
    std::ofstream(assets / "levels" / "level03.json") << R"({"scenesValue": 3, "MONEYLevel": [1, 2]})";
    // The script clicks nothing, so reaching the menu by 5.5 is the game's own doing. The variable
    // is put in front of the command and so applies to this run alone.
    Run("--set Grade=1 --scene 3 --seconds 6", "1 dump " + Path("error.json") + "\n5.5 dump " + Path("menu.json") + "\n",
        "HOLDOUT_ASSETS=" + assets.string());
    json error = Dump("error.json");
    // With no error on screen this is the text <hidden>, so both searches below fail and print it.
    std::string shown = NamedText(error, "text_Error");
    EXPECT_NE(shown.find("level03.json"), std::string::npos) << shown;
    EXPECT_NE(shown.find("MONEYLevel"), std::string::npos) << shown;
    EXPECT_EQ(Dump("menu.json")["scene"], "GameMenu");
}

// Without gems the button shows only where an advertisement can pay for the strike.
TEST_F(LevelRun, SimulatedAdsOfferTheLightningForFreeAndTheStrikeKills) {
    Run("--set Gems=0 --scene 1 --seconds 2", "1g dump " + Path("standin.json") + "\n");
    EXPECT_EQ(Named(Dump("standin.json"), "ZeusBtn"), nullptr) << "the stand-in never has an advertisement ready";

    // Gems is set to 0 again, so the strike cannot be paid from the profile. The dump at 15g
    // leaves six seconds after the click for it to land.
    Run("--ads simulated --set Gems=0 --scene 1 --seconds 16",
        "9g dump " + Path("offer.json") + "\n"
        "9g click ZeusBtn\n"
        "15g dump " + Path("struck.json") + "\n");
    json offer = Dump("offer.json");
    // Stops here if the button is absent, since the next line dereferences it.
    ASSERT_NE(Named(offer, "ZeusBtn"), nullptr);
    EXPECT_EQ((*Named(offer, "ZeusBtn"))["interactable"], true);
    EXPECT_NE(Named(offer, "Free"), nullptr);
    EXPECT_EQ(Named(offer, "Gems"), nullptr);
    json struck = Dump("struck.json");
    EXPECT_EQ((*Named(struck, "ZeusBtn"))["interactable"], false);
    // The script builds no towers, so the kills are put down to the strike, and Gems still at 0
    // shows that it cost none.
    EXPECT_GT(struck["profile"]["CountAllEnemiesIsKilled"], 0);
    EXPECT_EQ(struck["profile"]["Gems"], 0);
}

}  // namespace
}  // namespace holdout
