// Levels played to their end through the real binary run headless by scripted players: what the
// result screens' table and recap show adds up to what the level counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "platform/core/Assets.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct ResultsRun : ::testing::Test {
    testing::TempFolder dir;
    std::string Path(const std::string& name) const { return (fs::path(dir.path()) / name).string(); }
    json Read(const std::string& path) const { return json::parse(std::ifstream(path)); }
    // Plays `script` with the profile `sets` and dumps the end at `end` seconds of game time.
    json Play(const std::string& sets, std::string script, int end) {
        script += std::to_string(end) + "g dump " + Path("end.json") + "\n";
        std::ofstream(Path("script.txt")) << script;
        testing::ProcessResult r = testing::RunHoldout("--headless --profile " + Path("p.db") + " " + sets + " --scene 1 --seconds " +
                                                       std::to_string(end + 20) + " --script " + Path("script.txt"));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.exitCode == 0 ? Read(Path("end.json")) : json::object();
    }
};

using testing::Object;
using testing::Text;

// The "xN" counts of a recap line, added up.
int CountsIn(const std::string& line) {
    static const std::regex count(" x([0-9]+)");
    int sum = 0;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), count); m != std::sregex_iterator(); ++m) sum += std::stoi((*m)[1]);
    return sum;
}

// The built towers' own numbers, added up by type, and their priorities.
struct TypeSum {
    double damage = 0;
    int kills = 0, spent = 0;
    std::vector<std::string> priorities;
};
std::map<int, TypeSum> Towers(const json& dump) {
    std::map<int, TypeSum> types;
    for (const json& o : dump["objects"]) {
        if (!o.contains("tower") || o["active"] != true) continue;
        const json& tower = o["tower"];
        TypeSum& sum = types[tower["type"].get<int>()];
        sum.damage += tower["damage"].get<double>();
        sum.kills += tower["kills"].get<int>();
        sum.spent += tower["spent"].get<int>();
        sum.priorities.push_back(tower["priority"]);
    }
    return types;
}

// The table's rows are the towers' own numbers by type (none was sold); with no aura among them
// every kill is one the level counts, and the screen's totals row (under two rows or more) shows
// them all. Returns the kills.
int CheckTable(const json& dump, const std::string& screen) {
    std::map<int, TypeSum> towers = Towers(dump);
    const json& byType = dump["results"]["byType"];
    EXPECT_EQ(byType.size(), towers.size());
    int kills = 0;
    for (const json& row : byType) {
        const TypeSum& tower = towers[row["type"].get<int>()];
        EXPECT_EQ(row["kills"], tower.kills) << row["title"];
        EXPECT_NEAR(row["damage"].get<double>(), tower.damage, 1e-2) << row["title"];
        EXPECT_EQ(row["spent"], tower.spent) << row["title"];
        kills += row["kills"].get<int>();
    }
    EXPECT_EQ(kills, dump["results"]["kills"]);
    std::string rows = screen + "/panel_Image/ResultsTable/Row";
    std::string last = rows + std::to_string(byType.size()), after = rows + std::to_string(byType.size() + 1);
    EXPECT_EQ(Text(dump, (byType.size() > 1 ? after : last) + "/Kills"), std::to_string(kills));
    EXPECT_EQ(Text(dump, after + "/Title"), byType.size() > 1 ? "TOTAL" : "<hidden>");
    for (const json& o : dump["objects"]) {
        bool shown = o["active"] == true && o["path"].get<std::string>().find(screen) != std::string::npos;
        if (!shown) continue;
        EXPECT_NE(o.value("fits", true), false) << o["path"] << " '" << o["text"] << "'";
    }
    return kills;
}

TEST_F(ResultsRun, TheVictoryTableAddsUpToTheLevel) {
    std::ifstream player(std::string(HOLDOUT_TEST_DATA) + "/Level1EasyTowers.txt");
    std::string script((std::istreambuf_iterator<char>(player)), std::istreambuf_iterator<char>());
    json won = Play("--set Grade=1 --set Level=0 --set NumberGun=10000", script, 380);
    ASSERT_NE(Object(won, "panel_Victory"), nullptr) << "the level was not won";
    EXPECT_GT(CheckTable(won, "panel_Victory"), 0);
    EXPECT_EQ(Text(won, "panel_Victory/panel_Image/ResultsTable/Row1/Title"), "MACHINE");
}

TEST_F(ResultsRun, TheDefeatScreenListsExactlyWhatReachedTheGoalAndItsTableAddsUpToTheLevel) {
    std::string script =
        "0.5g dump " + Path("start.json") + "\n"
        "1g drag Gun1 Slot2\n"
        "1.5g drag Gun3 Slot4\n"
        "2g click Slot2\n"
        "2.5g click btn_Target\n"  // nearest -> first
        "3g click Slot2\n"         // closes the panel
        "8g speed 2\n";
    json lost = Play("--set Grade=2 --set NumberGun=13000", script, 600);
    json start = Read(Path("start.json"));
    ASSERT_NE(Object(lost, "panel_GameOver"), nullptr) << "the level was not lost";
    const json& results = lost["results"];
    std::map<int, TypeSum> towers = Towers(lost);
    ASSERT_EQ(towers.size(), 2u);
    EXPECT_EQ(towers[1].priorities, std::vector<std::string>{"first"});
    EXPECT_EQ(towers[3].priorities, std::vector<std::string>{"nearest"});
    EXPECT_GT(CheckTable(lost, "panel_GameOver"), 0);

    // Exactly what got through: together it cost the health lost (the splitting kind 3, any
    // other 1), and each came in a wave that sends its kind.
    json level = Read(AssetPath("levels/level01.json"));
    int startHealth = std::stoi(Text(start, "healthLabel"));
    const json& leaks = results["leaks"];
    int cost = 0;
    for (const json& leak : leaks) {
        cost += leak["enemy"] == "9Enemy" ? 3 : 1;
        const json& sent = level["waves"][leak["wave"].get<int>() - 1]["enemyTemplate"];
        EXPECT_NE(std::find(sent.begin(), sent.end(), leak["enemy"]), sent.end()) << leak.dump();
    }
    EXPECT_EQ(cost, startHealth - results["health"].get<int>());
    int recapped = 0;
    for (int line = 1; line <= 5; ++line) recapped += CountsIn(Text(lost, "LeakRecap/Line" + std::to_string(line)));
    EXPECT_EQ(recapped, static_cast<int>(leaks.size()));
    EXPECT_TRUE(Text(lost, "panel_Image/Hint").starts_with("Most got through: ")) << Text(lost, "panel_Image/Hint");
}

}  // namespace
}  // namespace holdout
