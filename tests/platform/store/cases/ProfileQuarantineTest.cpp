/*
 * Checks what opening a profile does when its path holds something unusable: the old file is kept
 * byte for byte under a new name, an error naming the path is logged, and a working empty profile
 * takes its place. A table of bad files, each made by its own function, goes through the same
 * checks in a new folder. The other tests cover the edges of that rule, such as an empty file or a
 * path that cannot be opened. Results are judged from the folder's listing, the raw bytes and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/SqliteDb.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on a bare connection, past ProfileDatabase. The file is made if it is missing and
// otherwise changed in place, which the journal row below relies on. An ASSERT returns from this
// function only, so the caller carries on after a failure.
void MakeDatabase(const std::filesystem::path& file, const std::string& sql) {
    SqliteDb db;
    ASSERT_EQ(db.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    ASSERT_EQ(db.Exec(sql), SQLITE_OK) << db.error();
}

// A real profile whose b-tree pages are then overwritten with noise.
void MakeDamagedProfile(const std::filesystem::path& file) {
    {
        auto profile = ProfileDatabase::Open(file);
        // 400 values of 40 characters are 16000 bytes before the keys are counted, enough to pass
        // the 8192 asserted below.
        for (int i = 0; i < 400; ++i) profile->WriteString("Key" + std::to_string(i), std::string(40, 'v'));
        ASSERT_TRUE(profile->FlushAndWait());
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 8192u);
    // Bytes 4096 to 8191 become a repeating pattern (0, 7, 14 and so on). The first 4096 stay as
    // they were, SQLite's header among them, so the file still begins like a real database.
    for (std::size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(i * 7);
    WriteBytes(file, bytes);
}

// A journal row written around the table's checks, as an edited file might hold.
void MakeProfileWithBadJournalRow(const std::filesystem::path& file) {
    // Opening once makes the tables, and the profile closes again at the end of this statement,
    // before the bare connection starts.
    ASSERT_TRUE(ProfileDatabase::Open(file));
    MakeDatabase(file, "PRAGMA ignore_check_constraints = ON;"
                       "INSERT INTO purchase_journal VALUES ('odd', '', 'X', 'PayC', 'refunded', 1)");
}

// The folder's files, leaving out the open profile's own side files.
std::vector<std::filesystem::path> Listing(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::filesystem::path name = entry.path().filename();
        if (name != "profile.db-wal" && name != "profile.db-shm") names.push_back(name);
    }
    // A directory is read in no fixed order. Sorting puts profile.db before profile.db.corrupt-,
    // which the checks by index need.
    std::sort(names.begin(), names.end());
    return names;
}

// Collects error lines for as long as it lives. The sink holds this, so the object must stay where
// it was made, and the destructor takes the sink out before the text is gone.
struct ErrorLog {
    ErrorLog() : sink(Log::AddSink([this](const LogLine& line) {
                     if (line.level == LogLevel::Error) errors += line.text + "\n";
                 })) {}
    ~ErrorLog() { Log::RemoveSink(sink); }
    std::string errors;
    int sink;
};

struct BadFile {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
};

TEST(ProfileQuarantine, AnUnusableFileIsReportedKeptAsideAndAFreshProfileStarts) {
    const BadFile cases[] = {
        {"garbage", [](const auto& f) { WriteBytes(f, "this is not a database, just some text\n"); }},
        {"another program's database",
         [](const auto& f) { MakeDatabase(f, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('ann')"); }},
        {"a profile of an unknown format",
         [](const auto& f) { MakeDatabase(f, "PRAGMA application_id = 1213156420; PRAGMA user_version = 99"); }},
        {"a damaged profile", MakeDamagedProfile},
        {"a profile with a journal row its checks refuse", MakeProfileWithBadJournalRow},
    };
    for (const BadFile& bad : cases) {
        testing::TempFolder dir;
        std::filesystem::path file = dir / "profile.db";
        bad.make(file);
        // Read before the open, which moves the file, to compare with the kept copy.
        std::string original = ReadBytes(file);
        // Starts after the bad file is made, so only errors from the open are collected.
        ErrorLog log;

        auto profile = ProfileDatabase::Open(file);

        ASSERT_TRUE(profile) << bad.what;
        EXPECT_TRUE(profile->entries().empty()) << bad.what;
        EXPECT_NE(log.errors.find(file.string()), std::string::npos) << bad.what << ": " << log.errors;
        std::vector<std::filesystem::path> names = Listing(dir.path());
        ASSERT_EQ(names.size(), 2u) << bad.what;  // the fresh profile and the kept one
        EXPECT_EQ(names[0], "profile.db");
        EXPECT_TRUE(names[1].string().starts_with("profile.db.corrupt-")) << names[1];
        EXPECT_EQ(ReadBytes(dir / names[1].string()), original) << bad.what;
        // The replacement has to take a save too, not just open empty.
        profile->WriteInt("Money", 1);
        EXPECT_TRUE(profile->FlushAndWait()) << bad.what;
    }
}

TEST(ProfileQuarantine, AnEmptyFileIsAFreshProfileNotACorruptOne) {
    testing::TempFolder dir;
    // SQLite takes a file of no bytes as an empty database, so nothing is logged and nothing is
    // set aside.
    WriteBytes(dir / "profile.db", "");
    ErrorLog log;
    auto profile = ProfileDatabase::Open(dir / "profile.db");
    ASSERT_TRUE(profile);
    EXPECT_EQ(log.errors, "");
    EXPECT_EQ(Listing(dir.path()).size(), 1u);
}

// A write-ahead log without its database would be replayed into the new profile.
TEST(ProfileQuarantine, SideFilesLeftWithoutTheirProfileAreMovedAsideToo) {
    testing::TempFolder dir;
    WriteBytes(dir / "profile.db-wal", "stale log");
    auto profile = ProfileDatabase::Open(dir / "profile.db");
    ASSERT_TRUE(profile);
    // The new profile may have a log of its own under this name, so the test looks at the content
    // and not at whether the file exists.
    EXPECT_NE(ReadBytes(dir / "profile.db-wal"), "stale log");
    bool kept = false;
    for (const auto& name : Listing(dir.path()))
        kept |= name.string().starts_with("profile.db.corrupt-") && name.string().ends_with("-wal");
    EXPECT_TRUE(kept);
}

// What cannot be opened at all is left alone: no fresh profile replaces it.
TEST(ProfileQuarantine, AFileThatCannotBeOpenedIsNotTouched) {
    testing::TempFolder dir;
    // A folder in the file's place cannot be opened as a database, so Open gives null here, where
    // the bad files above gave a fresh profile.
    std::filesystem::create_directory(dir / "profile.db");
    ErrorLog log;
    EXPECT_FALSE(ProfileDatabase::Open(dir / "profile.db"));
    EXPECT_NE(log.errors.find("profile.db"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "profile.db"));
    // One entry: neither a copy set aside nor a new profile.
    EXPECT_EQ(Listing(dir.path()).size(), 1u);
}

TEST(ProfileQuarantine, MissingFoldersAreMade) {
    testing::TempFolder dir;
    std::filesystem::path file = dir / "a/b/profile.db";
    auto profile = ProfileDatabase::Open(file);
    ASSERT_TRUE(profile);
    profile->WriteInt("X", 1);
    EXPECT_TRUE(profile->FlushAndWait());
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace holdout
