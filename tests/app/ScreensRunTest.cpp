// What the screens show, through the real binary run headless: the defeat screen's retry and
// the towers' facts in the field guide.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/templates/TemplateLibrary.h"
#include "support/TempFolder.h"
#include "towers/TowerFacts.h"
#include "towers/TowerFactsText.h"

namespace holdout {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Each test gets its own temporary folder, which holds the script, the profile database and the
// dumps. Run has to come before Dump, because the dump files are written by the game process that
// Run starts and waits for.
struct ScreensRun : ::testing::Test {
    testing::TempFolder dir;
    std::string Path(const std::string& name) const { return (fs::path(dir.path()) / name).string(); }

    // The stream is a temporary, so the script is flushed and closed at the end of its statement,
    // before the game opens it. A bad exit code ends only this helper; the calling test goes on to
    // its next line.
    void Run(const std::string& args, const std::string& lines) {
        std::ofstream(Path("script.txt")) << lines;
        testing::ProcessResult r = testing::RunHoldout("--headless --profile " + Path("p.db") + " " + args + " --script " + Path("script.txt"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    // Parsing throws when the file is missing or cut short, so a dump the script never reached
    // fails the test here and not in a later comparison.
    json Dump(const std::string& name) const {
        std::ifstream in(Path(name));
        return json::parse(in);
    }
};

using testing::Object;
using testing::Text;

TEST_F(ScreensRun, RetryPlaysTheLevelAgainOnItsGradeWithItsTowersFromFreshMoneyAndHealth) {
    // The two lines at 540g run in the order written: the defeat is dumped first, then the click
    // leaves that screen. The dump at 544g gives the new level four game seconds to come up.
    std::string script =
        "0.5g dump " + Path("start.json") + "\n"
        "1g drag Gun1 Slot2\n"
        "2g click Slot2\n"
        "2.5g down btn_Sell\n"  // 28 less than the start: a tower built and sold
        "8g speed 2\n"
        "540g dump " + Path("lost.json") + "\n"
        "540g click panel_GameOver/panel_Image/btn_Retry\n"
        "544g dump " + Path("again.json") + "\n";
    Run("--set Grade=2 --set NumberGun=13000 --scene 1 --seconds 600", script);

    json start = Dump("start.json"), lost = Dump("lost.json"), again = Dump("again.json");
    ASSERT_NE(Object(lost, "panel_GameOver"), nullptr) << "the level was not lost";
    EXPECT_EQ(Text(lost, "healthLabel"), "0");
    // Money must differ from the start by now, or finding the same amount after the retry would
    // prove nothing.
    EXPECT_NE(Text(lost, "MONEYLabel"), Text(start, "MONEYLabel"));

    EXPECT_EQ(again["scene"], "Level1");
    EXPECT_EQ(Object(again, "panel_GameOver"), nullptr);
    EXPECT_EQ(Text(again, "healthLabel"), Text(start, "healthLabel"));
    EXPECT_EQ(Text(again, "MONEYLabel"), Text(start, "MONEYLabel"));
    EXPECT_EQ(Text(again, "Level_Infor"), "LEVEL 1 - MEDIUM");
    // Both values came in through --set and must outlast the defeat and the retry. The profile
    // gives Grade as a number but NumberGun as text.
    EXPECT_EQ(again["profile"]["Grade"], 2);
    EXPECT_EQ(again["profile"]["NumberGun"], "13000");
    for (const char* tower : {"Gun1", "Gun3"}) EXPECT_NE(Object(again, tower), nullptr) << tower;
    // The level was started twice but lost once, so the retry itself adds no defeat.
    EXPECT_EQ(again["profile"]["DefeatTimes"], 1);
}

// One table: ten towers by three levels, each cell as the field guide shows it and as the
// towers' templates say it.
TEST_F(ScreensRun, TheFieldGuideShowsEachTowersFactsAtEachLevelFromItsTemplates) {
    Run("--set FirstOnApp=1 --set TutNum=1 --scene 0 --seconds 4",
        "1 click btn_Start\n3 click btn_Infor\n3.5 dump " + Path("guide.json") + "\n");
    json guide = Dump("guide.json");
    Engine engine;  // the templates' sounds are checked against an audio system
    engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    TemplateLibrary templates;
    ASSERT_TRUE(templates.LoadDirectory(AssetPath("templates")).empty());
    for (int type = 1; type <= 10; ++type) {
        for (int level = 0; level < 3; ++level) {
            std::optional<TowerFacts> facts = FactsOf(templates, type, level, {});
            ASSERT_TRUE(facts) << type;
            // Levels count from 0 in the facts and from 1 in the label names: type 3 at level 0 is
            // checked against Page3/text_Level1Damage and its neighbours.
            std::string row = "panel_Tower/ScrollView/Content/Page" + std::to_string(type) + "/text_Level" + std::to_string(level + 1);
            SCOPED_TRACE(row);
            EXPECT_EQ(Text(guide, row + "Damage"), DamageText(facts->damage));
            EXPECT_EQ(Text(guide, row + "Rate"), RateText(facts->shotsPerSecond));
            EXPECT_EQ(Text(guide, row + "Range"), RangeText(facts->range));
            EXPECT_EQ(Text(guide, row + "Effect"), EffectWord(*facts));
        }
    }
}

}  // namespace
}  // namespace holdout
