// When the level in play is kept and when it is dropped, through the real binary: kept at a
// wave's start, in the background and on quitting mid-level; gone once the level is left or lost.
#include <gtest/gtest.h>

#include <string>

#include "app/HoldoutProcess.h"
#include "platform/store/ProfileDatabase.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

TEST(LevelSaveRun, KeptWhileTheLevelIsInPlayAndGoneOnceLeftOrLost) {
    struct Case {
        const char* what;
        const char* script;
        int seconds;
        std::vector<const char*> logged;
        bool kept;
    };
    const Case cases[] = {
        {"in play", "12g focus out\n12.5g focus in\n", 14,
         {"saved at wave 1/8: a wave started", "saved at wave 1/8: the game went to the background",
          "saved at wave 1/8: the game quit"},
         true},
        {"left through the in-game menu", "9 click btn_Menu\n9.5 click btn_Exit\n", 14, {"saved at wave 1/8: a wave started"}, false},
        {"lost", "8 speed 2\n", 400, {"saved at wave 1/8: a wave started"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder folder;
        std::string script = folder.Write("player.txt", c.script);
        testing::ProcessResult r = testing::RunHoldout("--headless --profile " + folder.path() +
                                                       "/p.db --set Grade=1 --set Level=0 --scene 1 --seconds " +
                                                       std::to_string(c.seconds) + " --script " + script);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        for (const char* line : c.logged) EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
        auto profile = ProfileDatabase::Open(folder.path() + "/p.db");
        std::optional<StoredLevelSave> save = profile->levelSave().Load();
        EXPECT_EQ(save.has_value(), c.kept);
        EXPECT_EQ(save ? save->wave : 1, 1);
    }
}

}  // namespace
}  // namespace holdout
