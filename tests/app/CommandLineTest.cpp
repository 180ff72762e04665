// Runs the real binary as a player or a bot would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "app/HoldoutProcess.h"
#include "platform/store/SqliteDb.h"
#include "support/TempFolder.h"

namespace {

using holdout::testing::ProcessResult;

// The arguments are a single string that a shell reads: tests below put a redirection and a
// command substitution in it.
ProcessResult Holdout(const std::string& args) { return holdout::testing::RunHoldout(args); }

// gtest builds the fixture anew for each test, so each has its own TempFolder. Runs within one
// test that name the same path share the file, which is how one run reads the profile another has
// written.
struct CommandLine : ::testing::Test {
    holdout::testing::TempFolder dir;
    std::string Path(const char* name) const { return (dir / name).string(); }
};

TEST_F(CommandLine, HeadlessRunWritesADump) {
    ProcessResult r = Holdout("--headless --profile " + Path("p.db") + " --scene GameMenu --frames 10 --dump " + Path("d.json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(Path("d.json"));
    nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["scene"], "GameMenu");
    // The dump is taken after the last frame, so its frame number equals the --frames value.
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_TRUE(dump["objects"].is_array());
}

// A start-up benchmark times the game up to this line on a descriptor it hands down.
TEST_F(CommandLine, ReadyFdIsToldOnceTheFirstFrameIsDone) {
    // The shell opens descriptor 3 on ready.txt with "3>", and --ready-fd names that same number
    // to the game. Three frames are run so that a line written on every frame would show up as a
    // repeat.
    ProcessResult r = Holdout("--headless --profile " + Path("p.db") + " --frames 3 --ready-fd 3 3>" + Path("ready.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(Path("ready.txt"));
    // The extra parentheses keep this from being parsed as a function declaration. Reading the
    // whole file, not just one line, is what lets the comparison catch a second "ready".
    std::string told((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(told, "ready\n");
}

TEST_F(CommandLine, ScriptClicksReachButtonsThroughThePointerPath) {
    // The title has dropped in after a second; its start button slides it out and shows the map.
    std::ofstream(Path("start.txt")) << "1.2 click btn_Start\n2.5 dump " << Path("after.json") << "\n";
    // The 160 frames have to reach past the dump at 2.5 seconds, or after.json would not be there
    // to read.
    ProcessResult r = Holdout("--headless --profile " + Path("p.db") + " --frames 160 --script " + Path("start.txt"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(Path("after.json"));
    nlohmann::json dump = nlohmann::json::parse(in);
    // Without this flag a dump that lacks panel_Map would pass, since the check inside the loop
    // would not run.
    bool found = false;
    for (const auto& object : dump["objects"]) {
        if (object["name"] != "panel_Map") continue;
        found = true;
        EXPECT_EQ(object["active"], true);
    }
    EXPECT_TRUE(found);
}

// The values are read back by a second process, so they must have reached the profile file. Money
// and Machine1Damage come back as numbers and NumberGun as text, letter included.
TEST_F(CommandLine, SetWritesTypedKeysThatPrintProfileShows) {
    // Past the first run and the first visit, which would write their own coins, loadout and tower
    // stats over a fresh profile.
    ProcessResult run = Holdout("--headless --profile " + Path("p.db") +
                                " --set FirstOnApp=1 --set TutNum=1 --set Money=123 --set NumberGun=13a00 --set Machine1Damage=1.25 --frames 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ProcessResult print = Holdout("--profile " + Path("p.db") + " --print-profile");
    ASSERT_EQ(print.exitCode, 0) << print.output;
    nlohmann::json profile = nlohmann::json::parse(print.output);
    EXPECT_EQ(profile["Money"], 123);
    EXPECT_EQ(profile["NumberGun"], "13a00");
    // 1.25 has an exact binary form, so comparing with == holds whether it was kept as a float or
    // a double.
    EXPECT_EQ(profile["Machine1Damage"], 1.25);
}

// Unlike the test above, this one leaves FirstOnApp alone, so the first-run values are written
// during this very run and 4321 has to survive them. NumberGun shows that they really were
// written.
TEST_F(CommandLine, SetWinsOverTheFirstRunValuesOfAFreshProfile) {
    ProcessResult run = Holdout("--headless --profile " + Path("new.db") + " --set Money=4321 --frames 5 --dump " + Path("d.json"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json dump = nlohmann::json::parse(std::ifstream(Path("d.json")));
    EXPECT_EQ(dump["profile"]["Money"], 4321);
    EXPECT_EQ(dump["profile"]["NumberGun"], "10000") << "what --set leaves alone keeps its first-run value";
}

// An unknown option exits with 2, the other failures here with 1. The message only has to occur
// somewhere in the output, so text around it may change freely.
TEST_F(CommandLine, FailuresExitNonZeroWithAClearMessage) {
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    std::ofstream(Path("bad.txt")) << "0.5 click Nothing\n1 warp\n";
    // This script reads without error; the missing object shows only when the click falls due at
    // 0.1 seconds, which is why its case runs 30 frames instead of one.
    std::ofstream(Path("ghost.txt")) << "0.1 click Ghost\n";
    const Case cases[] = {
        {"--headless --scene Nope --frames 1", 1, "unknown scene 'Nope'"},
        {"--headless --scene 99 --frames 1", 1, "no scene has build index 99"},
        {"--headless --frames 1 --bogus", 2, "unknown option '--bogus'"},
        {"--headless --frames 1 --script " + Path("bad.txt"), 1, "bad.txt:2: unknown verb 'warp'"},
        {"--headless --frames 30 --script " + Path("ghost.txt"), 1, "ghost.txt:1: no active object named 'Ghost'"},
        {"--headless --frames 1 --set Money=abc", 1, "--set Money=abc: profile key 'Money' takes a value of type integer"},
        {"--headless --frames 1 --set Nope=1", 1, "'Nope' is not a profile key"},
        {"--headless --frames 1 --config " + Path("missing.json"), 1, "server configuration refused"},
    };
    // Failed expectations do not end the loop, so one bad case does not hide the rest; the
    // arguments printed with each tell which case it was.
    for (const Case& c : cases) {
        ProcessResult r = Holdout("--profile " + Path("p.db") + " " + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

// Bytes that are not UTF-8, from the command line or in a file written around the game, once made
// --dump and --print-profile abort on every later run.
TEST_F(CommandLine, TextThatIsNotUtf8NeverBreaksAPrintout) {
    // The shell replaces the printf with the single byte C3, which opens a two-byte UTF-8 sequence
    // that nothing completes. The value must be refused before it is stored.
    ProcessResult set = Holdout("--headless --profile " + Path("p.db") + " --frames 1 --set \"Bought=1$(printf '\\303')\"");
    EXPECT_EQ(set.exitCode, 1) << set.output;
    EXPECT_NE(set.output.find("profile key 'Bought' takes a text in UTF-8"), std::string::npos) << set.output;
    {
        // The block ends the life of db before the next process opens the same file.
        holdout::SqliteDb db;
        ASSERT_EQ(db.Open(Path("p.db"), SQLITE_OPEN_READWRITE), SQLITE_OK);
        // Goes around the check that --set makes: the bytes 31 61 are "1a", and FF cannot occur in
        // UTF-8. SQLite's cast stores them as text without checking them.
        ASSERT_EQ(db.Exec("INSERT OR REPLACE INTO profile VALUES ('NumberGun', CAST(X'3161FF' AS TEXT))"), SQLITE_OK) << db.error();
    }
    ProcessResult print = Holdout("--profile " + Path("p.db") + " --print-profile");
    // A bad stored text is reported by its key, yet the printout still succeeds.
    ASSERT_EQ(print.exitCode, 0) << print.output;
    EXPECT_NE(print.output.find("key 'NumberGun' holds a text that is not valid UTF-8"), std::string::npos) << print.output;
    ProcessResult dump = Holdout("--headless --profile " + Path("p.db") + " --frames 2 --dump " + Path("d.json"));
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    // The parser throws on text that is not valid UTF-8, so a dump that carried the raw FF byte
    // would fail here.
    nlohmann::json parsed = nlohmann::json::parse(std::ifstream(Path("d.json")));
    EXPECT_TRUE(parsed["profile"].is_object());
}

}  // namespace
