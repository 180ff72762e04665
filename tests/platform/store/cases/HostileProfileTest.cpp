// Hostile profile files: each case once loaded a value the profile cannot hold (a wrapped
// integer, bytes that are not UTF-8), after which every printout of the profile aborted.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileJson.h"
#include "platform/store/SqliteDb.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Writes to the file through plain SQLite, past the checks that ProfileDatabase makes on its own
// writes. A failed ASSERT leaves this helper only, not the test that called it.
void Exec(const std::filesystem::path& file, const std::string& sql) {
    SqliteDb db;
    ASSERT_EQ(db.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    ASSERT_EQ(db.Exec(sql), SQLITE_OK) << db.error();
}

// Collects the error lines logged during its lifetime and keeps them off stderr, as the tests
// provoke them on purpose. The destructor turns the echo on whatever it was before, so two of
// these should not be nested.
struct Errors {
    Errors() : sink(Log::AddSink([this](const LogLine& line) {
                   if (line.level == LogLevel::Error) text += line.text + "\n";
               })) {
        Log::SetEchoToStderr(false);
    }
    ~Errors() {
        Log::RemoveSink(sink);
        Log::SetEchoToStderr(true);
    }
    std::string text;
    int sink;
};

struct HostileProfile : ::testing::Test {
    testing::TempFolder dir;
    std::filesystem::path file = dir / "profile.db";
    void SetUp() override {
        auto profile = ProfileDatabase::Open(file);
        ASSERT_TRUE(profile);
        profile->WriteInt("Money", 500);
        // Waits until the value is in the file, because the tests go on to open that file through
        // other connections.
        ASSERT_TRUE(profile->FlushAndWait());
    }
};

TEST_F(HostileProfile, RowsItCannotHoldAreReportedAndReadAsTheDefault) {
    struct Case {
        const char* fault;
        const char* insert;  // a row the table's CHECKs let in
        const char* key;
        const char* report;
    };
    // SQLite's CAST does not check the bytes, so FF, which never occurs in UTF-8, gets in as text.
    // A float ends near 3.4e38, far below 1e300. In the last report the FF of the key is shown as
    // the replacement character, EF BF BD.
    const Case cases[] = {
        {"text that is not UTF-8 made --dump and --print-profile abort for ever after",
         "INSERT INTO profile VALUES ('Bought', CAST(X'31FF32' AS TEXT))", "Bought",
         "key 'Bought' holds a text that is not valid UTF-8; it reads as the key's default"},
        {"a real beyond float's range became infinity", "INSERT INTO profile VALUES ('StarIce', 1e300)", "StarIce",
         "key 'StarIce' holds a real number beyond a float's range"},
        {"a key that is a blob", "INSERT INTO profile VALUES (X'4B6579FF', 1)", "Key",
         "a key 'Key\xEF\xBF\xBD' that is not valid UTF-8 text; its value is left out"},
    };
    for (const Case& c : cases) {
        // Comes before the profile is opened, as the reports are expected from loading the rows.
        Exec(file, c.insert);
        Errors errors;
        auto profile = ProfileDatabase::Open(file);
        ASSERT_TRUE(profile) << c.fault;
        EXPECT_NE(errors.text.find("profile " + file.string() + ": " + c.report), std::string::npos) << c.fault << "\n"
                                                                                                    << errors.text;
        EXPECT_FALSE(profile->HasKey(c.key)) << c.fault;
        EXPECT_EQ(profile->ReadInt("Money"), 500) << "the other values stay: " << c.fault;
        EXPECT_NO_THROW((void)ProfileToJson(*profile).dump()) << c.fault;
        // Leaves only the Money row for the next case; a blob key also counts as different from
        // 'Money', so it goes too. The profile is still open here, so this is a second connection
        // writing to the same file.
        Exec(file, "DELETE FROM profile WHERE key <> 'Money'");
    }
}

TEST_F(HostileProfile, ATableWithoutItsTypedColumnsIsKeptAsideNotRead) {
    // The same columns, untyped and unchecked: 99999999999 once read as 1215752191, a blob as text.
    Exec(file, "DROP TABLE profile; CREATE TABLE profile (key, value);"
               "INSERT INTO profile VALUES ('Money', 99999999999), ('Bought', X'FF')");
    Errors errors;
    auto profile = ProfileDatabase::Open(file);
    ASSERT_TRUE(profile);
    EXPECT_NE(errors.text.find("the profile table is missing or altered"), std::string::npos) << errors.text;
    // Money is gone as well: the table is set aside as a whole, with no attempt to save single
    // rows, and the profile still opens.
    EXPECT_TRUE(profile->entries().empty());
}

TEST_F(HostileProfile, TextThatIsNotUtf8IsNeverStored) {
    Errors errors;
    auto profile = ProfileDatabase::Open(file);
    ASSERT_TRUE(profile);
    profile->WriteString("Bought", "12");
    // C3 starts a character of two bytes and the second is missing. The refused write must leave
    // the "12" stored just before.
    profile->WriteString("Bought", "1\xC3");  // cut inside a character
    profile->WriteString("\xFF", "x");
    EXPECT_EQ(profile->ReadString("Bought"), "12");
    // Money from SetUp and Bought; the key that is not UTF-8 added no entry.
    EXPECT_EQ(profile->entries().size(), 2u);
    EXPECT_NE(errors.text.find("key 'Bought': a text that is not valid UTF-8 cannot be stored; kept the old value"),
              std::string::npos)
        << errors.text;
}

}  // namespace
}  // namespace holdout
