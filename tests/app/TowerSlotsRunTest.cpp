// Building, upgrading and selling on the slots of a level through the real binary, with towers
// of the tests' own (fixed prices, nothing that fights) in place of the game's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"
#include "support/TestTowers.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::Named;
using testing::NamedText;
namespace fs = std::filesystem;

// The game's assets with the test towers standing in for towers 1 and 2.
struct SlotRun : ::testing::Test {
    // Must stay above `assets`, which is initialised from it.
    testing::TempFolder folder;
    fs::path assets = fs::path(folder.path()) / "assets";

    // Builds an asset folder out of links to the real one. Only `templates` is a real directory,
    // so single files in it can be replaced without touching the game's own.
    void SetUp() override {
        fs::create_directories(assets / "templates");
        for (const fs::directory_entry& e : fs::directory_iterator(HOLDOUT_ASSET_DIR))
            if (e.path().filename() != "templates") fs::create_directory_symlink(e.path(), assets / e.path().filename());
        // Every template whose name starts with "Tower" is left out, so the two written below are
        // the only towers there and their names are free to write.
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(HOLDOUT_ASSET_DIR) / "templates"))
            if (!e.path().filename().string().starts_with("Tower")) fs::create_symlink(e.path(), assets / "templates" / e.path().filename());
        // The default tower costs 100 to build, then 150 and 250 to upgrade, and sells for 50, 120
        // and 300 at its three levels; the sums in both tests rest on these numbers.
        folder.Write("assets/templates/Tower1_Machine.json", testing::TestTowerTemplate({}));
        folder.Write("assets/templates/Tower2_Ice.json", testing::TestTowerTemplate({{600, 700, 800}, {1, 2, 3}, 2}));
    }
    std::string Path(const std::string& name) const { return folder.path() + "/" + name; }

    // Level 1 on Easy (500 money) with towers 1 and 2 in the loadout.
    void Run(const std::string& lines, double seconds) {
        // The temporary stream closes at the end of the statement, so the script is complete
        // before the game starts.
        std::string script = Path("script.txt");
        std::ofstream(script) << lines;
        testing::ProcessResult r = testing::RunHoldout(
            "--headless --profile " + Path("p.db") + " --set Grade=1 --set NumberGun=12000 --scene 1 --seconds " +
                std::to_string(seconds) + " --script " + script,
            "HOLDOUT_ASSETS=" + assets.string());
        // ASSERT needs a function that returns void, so the results are read afterwards through
        // `Dump`.
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    // Gives a whole script line with its line break, so that it can be joined between other lines.
    std::string DumpAt(double seconds, const std::string& name) const {
        return std::to_string(seconds) + " dump " + Path(name) + "\n";
    }
    json Dump(const std::string& name) const { return json::parse(std::ifstream(Path(name))); }
};

// The name must match in full. Objects made from a template carry "(Clone)", so counting that name
// counts the copies standing in the level.
int CountActive(const json& dump, const std::string& name) {
    int n = 0;
    for (const json& o : dump["objects"]) n += o["name"] == name && o["active"] == true;
    return n;
}

// The caption of a panel button (its label child "Text").
std::string Caption(const json& dump, const std::string& button) {
    for (const json& o : dump["objects"])
        if (o["path"].get<std::string>().ends_with(button + "/Text") && o["active"] == true) return o["text"];
    // A text no button shows, so a hidden button can't be mistaken for one with an empty caption.
    return "<hidden>";
}

// The panel sits on screen (over its slot) only while open.
bool PanelOpen(const json& dump) {
    // Openness is read from the panel's second screen coordinate, not from its active flag. A
    // panel missing from the dump counts as closed.
    const json* panel = Named(dump, "panel_control");
    return panel && (*panel)["screen"][1].get<double>() > 0;
}

// Follows the money through one run: 500 - 100 (build) = 400, - 150 (upgrade) = 250, - 100 (second
// tower) = 150, + 120 (sale at level 2) = 270, - 100 (rebuild) = 170.
TEST_F(SlotRun, BuildUpgradeAndSellPayAndRefundTheLevelsPrices) {
    // Each dump comes 0.2 to 0.5 seconds after the action it checks and before the next one. The
    // clicks on Slot4 depend on each other: the one at 3 closes the panel, so the one at 4 is
    // needed before the upgrade, and the upgrade closes it again, hence the click at 5.5.
    Run("1 drag Gun1 Slot4\n" + DumpAt(1.5, "built.json") +
        "2 click Slot4\n" + DumpAt(2.5, "open.json") +
        "3 click Slot4\n" + DumpAt(3.5, "closed.json") +
        "4 click Slot4\n" + DumpAt(4.5, "reopened.json") +
        "5 down btn_Uplevel\n" + DumpAt(5.2, "upgraded.json") +
        "5.5 click Slot4\n" + DumpAt(6, "level2.json") +
        "6.5 drag Gun1 Slot4\n" + DumpAt(7, "taken.json") +
        "7.5 drag Gun1 Slot5\n" + DumpAt(8, "inRange.json") +
        "8.5 click Slot4\n9 down btn_Sell\n" + DumpAt(9.5, "sold.json") +
        "10 drag Gun1 Slot4\n" + DumpAt(10.5, "rebuilt.json"), 11);

    json built = Dump("built.json");
    EXPECT_EQ(NamedText(built, "MONEYLabel"), "$ 400");
    EXPECT_EQ(CountActive(built, "Tower1_Machine(Clone)"), 1);
    EXPECT_EQ(CountActive(built, "DragTower(Clone)"), 0) << "the preview is parked under the slot";
    EXPECT_NE(Named(built, "Gun2"), nullptr);
    EXPECT_EQ(Named(built, "Gun3"), nullptr) << "only the loadout's towers are on the bar";

    // At level 1 the buttons show the price of the next level and what a sale would bring now.
    json open = Dump("open.json");
    EXPECT_TRUE(PanelOpen(open));
    EXPECT_EQ(Caption(open, "btn_Uplevel"), "150$");
    EXPECT_EQ(Caption(open, "btn_Sell"), "50$");
    EXPECT_EQ(NamedText(open, "text_Tower"), "MACHINE  LV 1") << "the panel names the tower and its level";
    EXPECT_EQ(CountActive(open, "ChooseGun(Clone)"), 1) << "the range shows while the panel is open";
    EXPECT_FALSE(PanelOpen(Dump("closed.json"))) << "a tap while the panel is open only closes it";
    EXPECT_EQ(CountActive(Dump("closed.json"), "ChooseGun(Clone)"), 0);
    EXPECT_TRUE(PanelOpen(Dump("reopened.json")));

    json upgraded = Dump("upgraded.json");
    EXPECT_EQ(NamedText(upgraded, "MONEYLabel"), "$ 250");
    EXPECT_FALSE(PanelOpen(upgraded)) << "an upgrade closes the panel";
    // Both captions have moved on a level: 250 for the third level, 120 for a sale at the second.
    json level2 = Dump("level2.json");
    EXPECT_EQ(Caption(level2, "btn_Uplevel"), "250$");
    EXPECT_EQ(Caption(level2, "btn_Sell"), "120$");
    EXPECT_EQ(NamedText(level2, "text_Tower"), "MACHINE  LV 2");

    json taken = Dump("taken.json");
    EXPECT_EQ(NamedText(taken, "MONEYLabel"), "$ 250") << "a drop on a taken slot charges nothing";
    EXPECT_EQ(CountActive(taken, "DragTower(Clone)"), 0);
    EXPECT_EQ(CountActive(taken, "Tower1_Machine(Clone)"), 1);

    // The second tower is a new one at the full build price, so 250 drops to 150.
    json inRange = Dump("inRange.json");
    EXPECT_EQ(NamedText(inRange, "MONEYLabel"), "$ 150") << "a slot inside another tower's range takes a tower";
    EXPECT_EQ(CountActive(inRange, "Tower1_Machine(Clone)"), 2);

    // The tower still counted is the one on Slot5.
    json sold = Dump("sold.json");
    EXPECT_EQ(NamedText(sold, "MONEYLabel"), "$ 270") << "selling at the second level refunds its sell value";
    EXPECT_EQ(CountActive(sold, "Tower1_Machine(Clone)"), 1);
    EXPECT_EQ(NamedText(Dump("rebuilt.json"), "MONEYLabel"), "$ 170") << "the sold slot is free again";
}

// The prices use up the level's 500 exactly: 100 + 150 + 250. The tower is then at its third and
// last level with no money left.
TEST_F(SlotRun, TheExactPriceLeavesNothingAndTheLastLevelReadsMax) {
    // Slot1 is clicked before each upgrade because the upgrade before it closed the panel.
    Run("1 drag Gun1 Slot1\n2 click Slot1\n2.5 down btn_Uplevel\n3 click Slot1\n3.5 down btn_Uplevel\n"
        "4 click Slot1\n" + DumpAt(4.5, "max.json") +
        "5 drag Gun1 Slot2\n5.2 drag Gun2 Slot3\n" + DumpAt(5.5, "broke.json") +
        "6 click Slot1\n6.5 down btn_Sell\n" + DumpAt(7, "sold.json"), 8);

    json max = Dump("max.json");
    EXPECT_EQ(NamedText(max, "MONEYLabel"), "$ 0");
    EXPECT_EQ(Caption(max, "btn_Uplevel"), "Max");
    EXPECT_EQ(Caption(max, "btn_Sell"), "300$");
    EXPECT_EQ(Named(max, "btn_DoneUp"), nullptr) << "nothing left to upgrade";

    // Both drops, on Slot2 and Slot3, were made with $ 0. The one machine tower counted is the one
    // on Slot1.
    json broke = Dump("broke.json");
    EXPECT_EQ(NamedText(broke, "MONEYLabel"), "$ 0") << "a drop without the money charges nothing";
    EXPECT_EQ(CountActive(broke, "DragTower(Clone)"), 0) << "and leaves no preview";
    EXPECT_EQ(CountActive(broke, "Tower1_Machine(Clone)"), 1);
    EXPECT_EQ(CountActive(broke, "Tower2_Ice(Clone)"), 0);

    // The balance was 0, so this is the third level's sell value alone.
    EXPECT_EQ(NamedText(Dump("sold.json"), "MONEYLabel"), "$ 300");
}

}  // namespace
}  // namespace holdout
