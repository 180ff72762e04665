/*
 * Checks the key and value side of ProfileDatabase: what a write changes in memory, what a flush
 * puts in the file, and what a later open reads back. The file tests share one path in a temporary
 * folder and open it again, sometimes while the first profile is still open, so that a second
 * reader shows what is really on the disk. Two tests hold SQLite's write lock through another
 * connection, to tell a flush that only hands over from one that waits.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/store/ProfileDatabase.h"
#include "platform/store/SqliteDb.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Members are initialised in the order they are declared, so dir must stay above file, whose path
// is built from it.
struct ProfileFile : ::testing::Test {
    testing::TempFolder dir;
    std::filesystem::path file = dir / "profile.db";
    // Gives a new profile on the same path and does not close one the test still holds. A test
    // that is about closing ends a scope or calls reset() first.
    std::unique_ptr<ProfileDatabase> Reopen() { return ProfileDatabase::Open(file); }
};

TEST_F(ProfileFile, FlushedValuesComeBackWithTheirTypes) {
    // The nul is added as a char, because a literal with a nul inside would be cut there when made
    // into a std::string. The quotes and the SQL would break a statement the text was pasted into,
    // and the part after the nul shows that the full length is kept.
    const std::string awkward = std::string("it's \"quoted\"; DROP TABLE profile;--\n") + '\0' + "after nul";
    {
        auto profile = Reopen();
        ASSERT_TRUE(profile);
        profile->WriteInt("Min", std::numeric_limits<std::int32_t>::min());
        profile->WriteInt("Max", std::numeric_limits<std::int32_t>::max());
        profile->WriteInt("One", 1);
        profile->WriteFloat("Whole", 1.0f);  // must stay a float, not turn into the integer 1
        profile->WriteFloat("Tenth", 0.1f);
        profile->WriteString("Empty", "");
        profile->WriteString("Digits", "10000");  // must stay a text
        profile->WriteString(awkward, awkward);
        ASSERT_TRUE(profile->FlushAndWait());
    }
    auto profile = Reopen();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->ReadInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(profile->ReadInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(profile->TypeOfKey("Whole"), ProfileType::Float);
    EXPECT_EQ(profile->ReadFloat("Whole"), 1.0f);
    EXPECT_EQ(profile->ReadFloat("Tenth"), 0.1f);
    EXPECT_TRUE(profile->HasKey("Empty"));
    EXPECT_EQ(profile->TypeOfKey("Digits"), ProfileType::Text);
    EXPECT_EQ(profile->ReadString("Digits"), "10000");
    EXPECT_EQ(profile->ReadString(awkward), awkward);
    // Eight writes under eight different keys, so none was dropped or merged, the empty text
    // included.
    EXPECT_EQ(profile->entries().size(), 8u);
}

TEST_F(ProfileFile, WritesAreSeenAtOnceButReachTheFileOnlyWithFlush) {
    auto profile = Reopen();
    profile->WriteInt("Money", 500);
    EXPECT_EQ(profile->ReadInt("Money"), 500);
    EXPECT_TRUE(profile->hasUnsavedWrites());
    // A second profile on the same file sees only what was saved, so the key is absent there while
    // the first already reads 500.
    EXPECT_FALSE(ProfileDatabase::Open(file)->HasKey("Money"));
    ASSERT_TRUE(profile->FlushAndWait());
    EXPECT_FALSE(profile->hasUnsavedWrites());
    EXPECT_EQ(ProfileDatabase::Open(file)->ReadInt("Money"), 500);
    profile->WriteInt("Money", 10);
    profile.reset();  // closing is not saving
    EXPECT_EQ(Reopen()->ReadInt("Money"), 500);
}

TEST_F(ProfileFile, DeleteAndClearAllAreSavedToo) {
    {
        auto profile = Reopen();
        for (const char* key : {"A", "B", "C"}) profile->WriteInt(key, 1);
        ASSERT_TRUE(profile->FlushAndWait());
        // A is already in the file from the flush above, so the delete has to be saved as well, or
        // the reopen below would find A again.
        profile->DeleteKey("A");
        EXPECT_FALSE(profile->HasKey("A"));
        ASSERT_TRUE(profile->FlushAndWait());
    }
    EXPECT_FALSE(Reopen()->HasKey("A"));
    EXPECT_TRUE(Reopen()->HasKey("B"));
    {
        auto profile = Reopen();
        // The clear and the write after it go out in one flush, and their order must be kept: B
        // and C go, After stays, which leaves the single entry counted below.
        profile->ClearAll();
        profile->WriteInt("After", 2);  // written after the clear, so it survives it
        EXPECT_FALSE(profile->HasKey("B"));
        ASSERT_TRUE(profile->FlushAndWait());
    }
    auto profile = Reopen();
    EXPECT_EQ(profile->entries().size(), 1u);
    EXPECT_EQ(profile->ReadInt("After"), 2);
}

TEST(ProfileReads, AbsentOrOtherTypedKeysGiveTheReadersDefault) {
    auto profile = ProfileDatabase::OpenInMemory();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->ReadInt("Nope"), 0);
    EXPECT_EQ(profile->ReadInt("AdsNumCount", 10), 10);
    EXPECT_EQ(profile->ReadFloat("Nope"), 0.0f);
    EXPECT_EQ(profile->ReadString("Nope", "x"), "x");
    // The text looks like a number, yet ReadInt gives its default 7 and ReadFloat 0.5: a read does
    // not convert between types.
    profile->WriteString("Text", "5");
    EXPECT_EQ(profile->ReadInt("Text", 7), 7);
    EXPECT_EQ(profile->ReadFloat("Text", 0.5f), 0.5f);
    profile->WriteInt("Text", 3);  // a new type replaces the old one
    EXPECT_EQ(profile->ReadInt("Text"), 3);
    EXPECT_EQ(profile->ReadString("Text", "gone"), "gone");
}

TEST(ProfileReads, FloatsThatCannotBeStoredAreRefused) {
    auto profile = ProfileDatabase::OpenInMemory();
    profile->WriteFloat("Rate", 0.5f);
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        // The refused write leaves the value before it in place, so 0.5 is still read, and the
        // flush after the loop has nothing in it that would make it fail.
        profile->WriteFloat("Rate", bad);
        EXPECT_EQ(profile->ReadFloat("Rate"), 0.5f) << bad;
    }
    EXPECT_TRUE(profile->FlushAndWait());
}

// The frame's flush never waits for the disk: while another writer holds the file it returns at
// once, and the writes land once the file is free; what was handed over is saved before the
// profile closes.
TEST_F(ProfileFile, AFlushReturnsAtOnceAndItsWritesLandInTheBackground) {
    auto profile = Reopen();
    SqliteDb other;
    ASSERT_EQ(other.Open(file.string(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, so no other
    // connection can write until the COMMIT below.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    profile->WriteInt("Money", 42);
    // True means only that the write was handed over. Whether it is on the disk is told by
    // hasUnsavedWrites, which stays true here.
    EXPECT_TRUE(profile->Flush());
    profile->WriteInt("Gems", 7);
    EXPECT_TRUE(profile->Flush());
    EXPECT_TRUE(profile->hasUnsavedWrites()) << "nothing can be on the disk yet";
    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    EXPECT_TRUE(profile->FlushAndWait());
    EXPECT_FALSE(profile->hasUnsavedWrites());
    EXPECT_EQ(Reopen()->ReadInt("Money"), 42);
    EXPECT_EQ(Reopen()->ReadInt("Gems"), 7);

    profile->WriteInt("Money", 43);
    // Handed over but not waited for, then closed at once: the close has to finish this save. A
    // write that was not flushed is dropped by a close instead.
    EXPECT_TRUE(profile->Flush());
    profile.reset();
    EXPECT_EQ(Reopen()->ReadInt("Money"), 43);
}

// Another writer holds the file's write lock: the save fails, says so, and succeeds once free.
TEST_F(ProfileFile, AFailedSaveKeepsItsWritesForTheNextOne) {
    auto profile = Reopen();
    SqliteDb other;
    ASSERT_EQ(other.Open(file.string(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    profile->WriteInt("Money", 42);
    // Unlike Flush, this call reports the result of the save itself. The 42 stays waiting, so the
    // second call saves it without another WriteInt.
    EXPECT_FALSE(profile->FlushAndWait());
    EXPECT_TRUE(profile->hasUnsavedWrites());
    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    EXPECT_TRUE(profile->FlushAndWait());
    EXPECT_EQ(ProfileDatabase::Open(file)->ReadInt("Money"), 42);
}

}  // namespace
}  // namespace holdout
