// The level save in the profile's file: one at most, kept the moment it is made, gone once
// removed, and added in place to a profile of the format before it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "platform/store/ProfileDatabase.h"
#include "platform/store/SqliteDb.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

struct LevelSave : ::testing::Test {
    testing::TempFolder dir;
    std::filesystem::path file = dir / "profile.db";
    std::unique_ptr<ProfileDatabase> Reopen() { return ProfileDatabase::Open(file); }
};

TEST_F(LevelSave, ASaveReplacesTheOneBeforeAndOutlivesTheProcessUntilRemoved) {
    {
        auto profile = Reopen();
        EXPECT_FALSE(profile->levelSave().Load());
        ASSERT_TRUE(profile->levelSave().Save({"0.1.0", 3, 1, 8, "first"}));
        ASSERT_TRUE(profile->levelSave().Save({"0.1.0", 3, 2, 8, "second"}));
        // Refused by the table: no level 21. The save before stays.
        EXPECT_FALSE(profile->levelSave().Save({"0.1.0", 21, 2, 8, "bad"}));
    }
    {
        auto profile = Reopen();
        std::optional<StoredLevelSave> kept = profile->levelSave().Load();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->gameVersion, "0.1.0");
        EXPECT_EQ(kept->level, 3);
        EXPECT_EQ(kept->wave, 2);
        EXPECT_EQ(kept->waves, 8);
        EXPECT_EQ(kept->state, "second");
        EXPECT_TRUE(profile->levelSave().Remove());
    }
    EXPECT_FALSE(Reopen()->levelSave().Load());
}

TEST_F(LevelSave, AThirdFormatProfileGainsTheTableAndKeepsItsValues) {
    {
        auto profile = Reopen();
        profile->WriteInt("Money", 250);
        ASSERT_TRUE(profile->Flush());
    }
    {
        SqliteDb db;
        ASSERT_EQ(db.Open(file.string(), SQLITE_OPEN_READWRITE), SQLITE_OK);
        ASSERT_EQ(db.Exec("DROP TABLE level_save; PRAGMA user_version = 3;"), SQLITE_OK) << db.error();
    }
    auto profile = Reopen();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->ReadInt("Money"), 250);
    EXPECT_TRUE(profile->levelSave().Save({"0.1.0", 1, 1, 5, "s"}));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace holdout
