// A level in play survives the game being killed: SIGKILL in the middle of wave 3, after the
// saves at its start and when the game went to the background; the next start offers the level on the title, takes it up where the save
// left it, and the same player wins it from there. A save the game cannot use is dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/DumpObjects.h"
#include "app/HoldoutProcess.h"
#include "platform/device/Device.h"
#include "platform/store/ProfileDatabase.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

using nlohmann::json;
using testing::Named;
using testing::ChildProcess;

const std::string kPlayerToResume = std::string(HOLDOUT_TEST_DATA) + "/Level1EasyTowers.txt";
// Game seconds into wave 3 of that player's level 1, where the first run stands still (time
// scale 0) until it is killed: after the saves at the wave's start and in the background,
// before the next wave.
constexpr double kStandStill = 58;
// Game time of the second run by which the level has been taken up from the title.
constexpr double kPlaysOn = 6;
constexpr float kTolerance = 0.01f;

// The player's lines with, among them, a trip to the background two seconds before `at` (the
// last save: enemies walk, towers shoot) and a stop at `at` (time scale 0, a dump to
// `dumpPath`). A script's lines run in order.
std::string StandStill(const std::string& script, double at, const std::string& dumpPath) {
    std::istringstream in(script);
    std::ostringstream out;
    bool stopped = false;
    for (std::string line; std::getline(in, line);) {
        bool timed = !line.empty() && line[0] != '#';
        if (timed && !stopped && std::stod(line) > at) {
            out << at - 2 << "g focus out\n" << at - 1.9 << "g focus in\n";
            out << at << "g speed 0\n" << at << "g dump " << dumpPath << "\n";
            stopped = true;
        }
        out << line << "\n";
    }
    return out.str();
}

// The player's lines due after `from`, moved to start at `to`, with the double speed again.
std::string PlayOn(const std::string& script, double from, double to) {
    std::istringstream in(script);
    std::ostringstream out;
    out << to << "g speed 2\n";
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.find(" speed ") != std::string::npos) continue;
        double at = std::stod(line);
        if (at > from) out << at - from + to << "g" << line.substr(line.find(' ')) << "\n";
    }
    return out.str();
}

// The dump the running game writes at `path`, once it is whole; empty when the game ends first.
json WhenWritten(const std::string& path, ChildProcess& game) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until && game.running()) {
        json dump = json::parse(std::ifstream(path), nullptr, false);
        if (!dump.is_discarded()) return dump;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

// The dump of the last save a run made.
json LastDump(const std::string& prefix) {
    int n = 1;
    while (std::filesystem::exists(prefix + std::to_string(n + 1) + ".json")) ++n;
    return json::parse(std::ifstream(prefix + std::to_string(n) + ".json"));
}

// The level at the save and the level taken up again: the same state, the same towers, the
// same enemies where they stood.
void ExpectSameLevel(const json& saved, const json& resumed) {
    for (const char* field : {"level", "grade", "money", "health", "score", "kills", "wave", "maxWave", "towers"})
        EXPECT_EQ(resumed[field], saved[field]) << field;
    const json& before = saved["enemies"];
    const json& after = resumed["enemies"];
    ASSERT_EQ(after.size(), before.size());
    ASSERT_GT(before.size(), 0u) << "no enemy walked at the save: nothing was compared";
    std::vector<bool> matched(after.size());
    for (const json& e : before) {
        bool found = false;
        for (std::size_t i = 0; i < after.size() && !found; ++i) {
            const json& a = after[i];
            found = !matched[i] && a["kind"] == e["kind"] && a["health"] == e["health"] &&
                    std::fabs(a["position"][0].get<float>() - e["position"][0].get<float>()) < kTolerance &&
                    std::fabs(a["position"][1].get<float>() - e["position"][1].get<float>()) < kTolerance;
            if (found) matched[i] = true;
        }
        EXPECT_TRUE(found) << "no " << e["kind"] << " at " << e["position"] << " after taking up the level";
    }
}

TEST(ResumeKill, ALevelKilledInWaveThreeIsTakenUpWhereItWasSavedAndWon) {
    testing::TempFolder folder;
    const std::string profile = folder.path() + "/p.db";
    const std::string script = testing::FileText(kPlayerToResume);
    std::string stillPath = folder.path() + "/still.json";
    std::string firstScript = folder.Write("first.txt", StandStill(script, kStandStill, stillPath));
    std::string savedPrefix = folder.path() + "/saved-";

    testing::ChildOptions merged;
    merged.mergeStderr = true;
    ChildProcess game({HOLDOUT_BINARY, "--headless", "--profile", profile, "--seed", "7", "--set", "Grade=1", "--set",
                       "Level=0", "--set", "NumberGun=10000", "--scene", "1", "--seconds", "100000", "--script",
                       firstScript, "--dump-at-save", savedPrefix},
                      merged);
    json still = WhenWritten(stillPath, game);
    game.Kill();
    ASSERT_TRUE(still.contains("level")) << game.out();
    ASSERT_EQ(still["level"]["wave"], 2) << "the game stood still outside wave 3";
    json saved = LastDump(savedPrefix);
    ASSERT_EQ(saved["level"]["wave"], 2) << "the last save was not in wave 3";
    ASSERT_NE(saved["log"].dump().find("saved at wave 3/8: the game went to the background"), std::string::npos);
    ASSERT_LT(saved["time"].get<double>(), still["time"].get<double>());

    std::string second = folder.Write("second.txt", "0.9 dump " + folder.path() + "/prompt.json\n1.2 click btn_ResumeLevel\n" +
                                                        PlayOn(script, kStandStill, kPlaysOn));
    std::string resumedPrefix = folder.path() + "/resumed-";
    std::string endPath = folder.path() + "/end.json";
    testing::ProcessResult r = testing::RunHoldout("--headless --profile " + profile + " --seed 7 --seconds 400 --script " +
                                                   second + " --dump-at-save " + resumedPrefix + " --dump " + endPath);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    json prompt = json::parse(std::ifstream(folder.path() + "/prompt.json"));
    const json* question = Named(prompt, "text_ResumeQuestion");
    ASSERT_TRUE(question) << "no resume offer on the title";
    EXPECT_EQ((*question)["text"], "Resume level 1 (wave 3/" + std::to_string(saved["level"]["maxWave"].get<int>()) + ")?");

    json resumed = json::parse(std::ifstream(resumedPrefix + "1.json"));  // the save as the level is taken up
    EXPECT_NE(resumed["log"].dump().find("taken up again"), std::string::npos);
    {
        SCOPED_TRACE("the level taken up again");
        ExpectSameLevel(saved["level"], resumed["level"]);
    }
    json end = json::parse(std::ifstream(endPath));
    EXPECT_TRUE(Named(end, "panel_Victory")) << "the resumed level was not won";
    EXPECT_EQ(end["profile"].value("StarLevel_0", 0), 1);
    EXPECT_FALSE(end.contains("levelSave")) << "a won level leaves no save";
}

TEST(ResumeKill, ASaveOfAnotherVersionOrADamagedOneIsDroppedWithALogLine) {
    struct Case {
        const char* what;
        StoredLevelSave save;
        const char* logged;
    };
    const Case cases[] = {
        {"another version", {"0.0.1-old", 1, 3, 10, "holdout-level-save 1\nend\n"}, "written by game version 0.0.1-old"},
        {"damaged", {"", 1, 3, 10, "holdout-level-save 1\nlevel 1 1 10 10000\nstate 5 x"}, "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder folder;
        std::string profile = folder.path() + "/p.db";
        {
            auto db = ProfileDatabase::Open(profile);
            StoredLevelSave save = c.save;
            if (save.gameVersion.empty()) save.gameVersion = Device::Current().Info().appVersion;  // this build's
            ASSERT_TRUE(db->levelSave().Save(save));
        }
        std::string dump = folder.path() + "/menu.json";
        testing::ProcessResult r = testing::RunHoldout("--headless --profile " + profile + " --seconds 2 --dump " + dump);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        json menu = json::parse(std::ifstream(dump));
        EXPECT_FALSE(Named(menu, "Panel_Resume"));
        EXPECT_FALSE(menu.contains("levelSave"));
        EXPECT_NE(r.output.find(c.logged), std::string::npos) << r.output;
    }
}

}  // namespace
}  // namespace holdout
