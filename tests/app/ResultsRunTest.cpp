// A level lost through the real binary run headless by a scripted player with two towers, one
// of them set to shoot the enemy furthest along: what the defeat screen's table and recap show
// adds up to what the level counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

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
};

const json* Object(const json& dump, const std::string& suffix) {
    for (const json& o : dump["objects"]) {
        std::string path = o["path"];
        if (o["active"] == true && (path == suffix || path.ends_with("/" + suffix))) return &o;
    }
    return nullptr;
}

std::string Text(const json& dump, const std::string& suffix) {
    const json* o = Object(dump, suffix);
    return o && o->contains("text") ? (*o)["text"].get<std::string>() : "<hidden>";
}

// The "xN" counts of a recap line, added up.
int CountsIn(const std::string& line) {
    static const std::regex count(" x([0-9]+)");
    int sum = 0;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), count); m != std::sregex_iterator(); ++m) sum += std::stoi((*m)[1]);
    return sum;
}

TEST_F(ResultsRun, TheDefeatScreenListsExactlyWhatReachedTheGoalAndItsTableAddsUpToTheLevel) {
    std::string script =
        "0.5g dump " + Path("start.json") + "\n"
        "1g drag Gun1 Slot2\n"
        "1.5g drag Gun3 Slot4\n"
        "2g click Slot2\n"
        "2.5g click btn_Target\n"  // nearest -> first
        "3g click Slot2\n"         // closes the panel
        "8g speed 2\n"
        "600g dump " + Path("lost.json") + "\n";
    std::ofstream(Path("script.txt")) << script;
    testing::ProcessResult r = testing::RunHoldout("--headless --profile " + Path("p.db") +
                                                   " --set Grade=2 --set NumberGun=13000 --scene 1 --seconds 620 --script " + Path("script.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    json start = Read(Path("start.json")), lost = Read(Path("lost.json"));
    ASSERT_NE(Object(lost, "panel_GameOver"), nullptr) << "the level was not lost";
    const json& results = lost["results"];

    // The towers, each with its own numbers and priority; together they are the table's rows.
    std::map<int, json> towers;
    for (const json& o : lost["objects"])
        if (o.contains("tower") && o["active"] == true) towers[o["tower"]["type"].get<int>()] = o["tower"];
    ASSERT_EQ(towers.size(), 2u);
    EXPECT_EQ(towers[1]["priority"], "first");
    EXPECT_EQ(towers[3]["priority"], "nearest");
    int kills = 0;
    for (const json& row : results["byType"]) {
        const json& tower = towers[row["type"].get<int>()];
        EXPECT_EQ(row["kills"], tower["kills"]) << row["title"];
        EXPECT_NEAR(row["damage"].get<double>(), tower["damage"].get<double>(), 1e-3) << row["title"];
        EXPECT_EQ(row["spent"], tower["spent"]) << row["title"];
        kills += row["kills"].get<int>();
    }
    EXPECT_GT(kills, 0);
    EXPECT_EQ(kills, results["kills"]);  // no aura here: every kill is one the level counts
    EXPECT_EQ(Text(lost, "ResultsTable/Row3/Title"), "TOTAL");
    EXPECT_EQ(Text(lost, "ResultsTable/Row3/Kills"), std::to_string(kills));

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
