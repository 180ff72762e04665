// The upgrade shop through the real binary, headless: scripts press its buttons, dumps show the
// screen and the profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HoldoutProcess.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A test may call `Run` several times; each call reuses the same file names in the test's folder.
struct UpgradeRun : ::testing::Test {
    testing::TempFolder dir;
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Opens the shop on a fresh profile with `sets`, runs the script and returns the dump it ends with.
    json Run(const std::string& sets, std::string lines, double seconds = 2) {
        // Gems and stars bought in an earlier run of the same test would otherwise carry over.
        // Removing a file that isn't there is no error, so the first run passes too.
        fs::remove(Path("p.db"));
        // The dump is added straight after the given lines, so these must be empty or end with a
        // line break. It falls 0.2 seconds before the end: at 1.8 in a run of 2 seconds.
        lines += std::to_string(seconds - 0.2) + " dump " + Path("d.json") + "\n";
        std::ofstream(Path("script.txt")) << lines;
        testing::ProcessResult r = testing::RunHoldout("--headless --profile " + Path("p.db") + " " + sets + " --scene Upgrade --seconds " +
                                                       std::to_string(seconds) + " --script " + Path("script.txt"));
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
        EXPECT_EQ(r.exitCode, 0) << r.output;
        std::ifstream in(Path("d.json"));
        return json::parse(in);
    }
};

// The first object whose path ends with `suffix` ("Tower_Machine/coinPays"), shown or not, or null.
const json* Listed(const json& dump, const std::string& suffix) {
    // The pointer returned points into `dump`, so the dump has to outlive it.
    for (const json& o : dump["objects"]) {
        std::string path = o["path"];
        // The length is checked first, as the subtraction would wrap round for a path shorter than
        // the suffix. The suffix must also start at a whole path part: "yourgems" matches
        // "a/yourgems" but not "a/myyourgems".
        if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            (path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/'))
            return &o;
    }
    return nullptr;
}

// An object that is missing from the dump counts as not shown.
bool Shown(const json& dump, const std::string& suffix) {
    const json* o = Listed(dump, suffix);
    return o && (*o)["active"] == true;
}

// Looks at every object with that path ending, where `Shown` judges by the first one only; this
// also catches a button shown twice.
int ShownCount(const json& dump, const std::string& card, const std::string& part) {
    int shown = 0;
    for (const json& o : dump["objects"])
        if (o["active"] == true && o["path"].get<std::string>().ends_with(card + "/" + part)) ++shown;
    return shown;
}

// A key the profile doesn't hold reads as 0.
float Profile(const json& dump, const std::string& key) { return dump["profile"].value(key, 0.0f); }

// The clicks start at 0.5 and come 0.1 apart, so five end at 0.9, well before the dump at 1.8.
std::string Clicks(int n, const std::string& target) {
    std::string script;
    for (int i = 0; i < n; ++i) script += std::to_string(0.5 + 0.1 * i) + " click " + target + "\n";
    return script;
}

// Each star costs 100 gems more than the one before, and the card shows the price of the next one.
TEST_F(UpgradeRun, GemsBuyMachineStarsAtTheirPrices) {
    struct Case {
        int gems, clicks;
        int gemsLeft, stars;
        float damage, rate;
        std::string price;
    };
    // After the fifth star the price text reads 600, though there is no sixth star to buy.
    const Case cases[] = {
        {99, 1, 99, 0, 1, 1, "100"},      // one gem short: refused
        {100, 1, 0, 1, 1.25f, 1, "200"},
        {1500, 5, 0, 5, 1.6f, 0.5f, "600"},  // all five: 100 + 200 + 300 + 400 + 500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gems " + std::to_string(c.gems) + ", clicks " + std::to_string(c.clicks));
        // Both stats are stored as 1 beforehand, so the refused purchase can be seen to leave them
        // alone; an absent key would read as 0.
        json d = Run("--set Gems=" + std::to_string(c.gems) + " --set Machine1Damage=1 --set Machine1Rate=1",
                     Clicks(c.clicks, "Tower_Machine/btn_Upgrade"));
        EXPECT_EQ(Profile(d, "Gems"), c.gemsLeft);
        EXPECT_EQ(Profile(d, "StarMachineTower"), c.stars);
        EXPECT_FLOAT_EQ(Profile(d, "Machine1Damage"), c.damage);
        EXPECT_FLOAT_EQ(Profile(d, "Machine1Rate"), c.rate);
        EXPECT_EQ((*Listed(d, "Tower_Machine/coinPays"))["text"], c.price);
        EXPECT_EQ((*Listed(d, "yourgems"))["text"], std::to_string(c.gemsLeft));
        // With all five stars the upgrade button gives way to the full mark.
        EXPECT_EQ(ShownCount(d, "Tower_Machine", "btn_Upgrade"), c.stars < 5 ? 1 : 0);
        EXPECT_EQ(Shown(d, "Tower_Machine/img_Full"), c.stars == 5);
        // An empty star is shown for each one not yet bought: with one star, number 1 is hidden
        // and 2 to 5 are shown.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Shown(d, "Tower_Machine/star_Empty" + std::to_string(i)), i > c.stars) << i;
    }
}

TEST_F(UpgradeRun, OpensOnTheTowerPageShowingTheStoredStars) {
    // The profile asks for another page with `ChooseStore=2`, yet the shop must open on the towers
    // and leave the value at 0. The script is empty, so the dump shows the screen as it opens.
    json d = Run("--set ChooseStore=2 --set StarIce=3 --set StarMission=5", "");
    EXPECT_TRUE(Shown(d, "page_Towers"));
    EXPECT_TRUE(Shown(d, "btn_Towers_Open"));
    EXPECT_FALSE(Shown(d, "btn_GemStore_Open"));
    EXPECT_FALSE(Shown(d, "page_Archive"));
    EXPECT_FALSE(Shown(d, "page_GemStore"));
    EXPECT_EQ(Profile(d, "ChooseStore"), 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Shown(d, "Tower_Ice/star_Empty" + std::to_string(i)), i > 3) << i;
    // Three stars are stored, so the price is that of the fourth.
    EXPECT_EQ((*Listed(d, "Tower_Ice/coinPays"))["text"], "400");
    EXPECT_EQ(ShownCount(d, "Tower_Ice", "btn_Upgrade"), 1);
    EXPECT_TRUE(Shown(d, "Tower_Mission/img_Full"));
    EXPECT_EQ(ShownCount(d, "Tower_Mission", "btn_Upgrade"), 0);
}

TEST_F(UpgradeRun, TabsSwitchPagesAndTheArchiveShowsTheRecords) {
    json archive = Run("--set KillGolem=7 --set CountLevelPass=3", "0.5 click btn_Archive\n");
    EXPECT_TRUE(Shown(archive, "page_Archive"));
    EXPECT_FALSE(Shown(archive, "page_Towers"));
    EXPECT_TRUE(Shown(archive, "btn_Archive_Open")) << "the open tab is marked by its frame";
    EXPECT_FALSE(Shown(archive, "btn_Towers_Open"));
    EXPECT_EQ((*Listed(archive, "record_KillGolem/text_Value"))["text"], "7");
    EXPECT_EQ((*Listed(archive, "record_CountLevelPass/text_Value"))["text"], "3 / 20");

    // A second run on a fresh profile. The pack is on the gem store's page, so the tab is clicked
    // first.
    json store = Run("", "0.5 click btn_GemStore\n0.8 click IAP_Gems7\n");
    EXPECT_TRUE(Shown(store, "page_GemStore"));
    EXPECT_EQ((*Listed(store, "FreeGemBtn1"))["interactable"], false) << "no rewarded advertisement is ready";
    EXPECT_TRUE(Shown(store, "DepositInfoUI")) << "the seventh gem pack goes to the deposit screen";
    // `Listed` gives null for a missing object, so this has to stop the test before the next line
    // reads through it.
    ASSERT_NE(Listed(store, "DepositInfoUI/No_Main/Info/Amount/Value"), nullptr);
    EXPECT_EQ((*Listed(store, "DepositInfoUI/No_Main/Info/Amount/Value"))["text"], "$500");
}

TEST_F(UpgradeRun, BackReturnsToTheMenuBehindTheGate) {
    // The second press comes 0.05 seconds after the first, and the game must still end up in the
    // menu. The longer run puts the dump at 2.8, which leaves more than two seconds for the change
    // of scene.
    json d = Run("", "0.5 click btn_Back\n0.55 click btn_Back\n", 3);
    EXPECT_EQ(d["scene"], "GameMenu");
    EXPECT_TRUE(Shown(d, "NextSceneCanvas"));
}

}  // namespace
}  // namespace holdout
