/*
 * Checks the purchase journal in the profile's file and its two ways of saving. A recorded order
 * and its order number are on the disk when the call returns, while a mark of credited or failed
 * waits for the next flush and goes out with the key writes, so that a balance and its mark land
 * together. The tests compare the open profile with a second one on the same file, lock the file
 * through another connection, and open a file of the first format. Some refusals are checked in
 * the captured log as well as by the return value.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileSchema.h"
#include "platform/store/SqliteDb.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// A pending order that Record accepts, with no order number yet, so a test can spoil one field at
// a time. The fixed default time keeps the tests off the clock.
JournalOrder Order(std::string orderId, long long createdAt = 1700000000) {
    return {std::move(orderId), "", "12000COINS", "PayC", JournalState::Pending, createdAt};
}

// Keeps the order of the list, so comparing the ids checks the sorting too.
std::vector<std::string> IdsOf(const std::vector<JournalOrder>& orders) {
    std::vector<std::string> ids;
    for (const JournalOrder& order : orders) ids.push_back(order.orderId);
    return ids;
}

// Collects lines of whatever level, so an empty text means that nothing was logged at all. The
// sink writes through this, so the object must not be copied or moved.
struct LogText {
    LogText() : sink(Log::AddSink([this](const LogLine& line) { text += line.text + "\n"; })) {}
    ~LogText() { Log::RemoveSink(sink); }
    std::string text;
    int sink;
};

struct JournalFile : ::testing::Test {
    testing::TempFolder dir;
    std::filesystem::path file = dir / "profile.db";
    std::unique_ptr<ProfileDatabase> Reopen() { return ProfileDatabase::Open(file); }
};

TEST_F(JournalFile, ARecordAndItsOrderNumberAreDurableWithoutAFlush) {
    {
        auto profile = Reopen();
        // Recorded out of time order, and two of the three share the time 100, so the list at the
        // end can come out right only if it is sorted by time and then by recording.
        ASSERT_TRUE(profile->journal().Record(Order("late", 200)));
        ASSERT_TRUE(profile->journal().Record(Order("early", 100)));
        ASSERT_TRUE(profile->journal().Record(Order("early-too", 100)));
        ASSERT_TRUE(profile->journal().SetOrderNo("late", "PC-77"));
        // Nothing waits for a flush, as the calls above wrote to the file themselves.
        EXPECT_FALSE(profile->hasUnsavedWrites());
    }  // closed without a Flush
    auto profile = Reopen();
    std::optional<JournalOrder> late = profile->journal().Find("late");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->orderNo, "PC-77");
    EXPECT_EQ(late->productId, "12000COINS");
    EXPECT_EQ(late->path, "PayC");
    EXPECT_EQ(late->state, JournalState::Pending);
    EXPECT_EQ(late->createdAt, 200);
    // Oldest first; orders of the same second in the order they were recorded.
    EXPECT_EQ(IdsOf(profile->journal().Pending()), (std::vector<std::string>{"early", "early-too", "late"}));
}

TEST_F(JournalFile, AMarkReachesTheFileWithTheNextFlushTogetherWithTheBalance) {
    auto profile = Reopen();
    ASSERT_TRUE(profile->journal().Record(Order("A")));
    profile->WriteInt("Money", 12000);
    ASSERT_TRUE(profile->journal().MarkCredited("A"));
    // The open profile counts its own mark before it is saved: Find gives Credited, and Pending
    // leaves the order out.
    EXPECT_EQ(profile->journal().Find("A")->state, JournalState::Credited);
    EXPECT_TRUE(profile->journal().Pending().empty());
    {
        // A second profile reads what the file holds: the order from Record, but neither the mark
        // nor the money.
        auto onDisk = Reopen();
        EXPECT_EQ(onDisk->journal().Find("A")->state, JournalState::Pending);
        EXPECT_FALSE(onDisk->HasKey("Money"));
    }
    ASSERT_TRUE(profile->FlushAndWait());
    {
        auto onDisk = Reopen();
        EXPECT_EQ(onDisk->journal().Find("A")->state, JournalState::Credited);
        EXPECT_EQ(onDisk->ReadInt("Money"), 12000);
    }
    // A mark alone is an unsaved write too, so the autosave writes it; closing is not saving.
    ASSERT_TRUE(profile->journal().Record(Order("B")));
    ASSERT_TRUE(profile->journal().MarkFailed("B"));
    EXPECT_TRUE(profile->hasUnsavedWrites());
    profile.reset();
    // Record had put B in the file as pending. The mark was not flushed and is lost with the
    // close, so B is pending again.
    EXPECT_EQ(Reopen()->journal().Find("B")->state, JournalState::Pending);
}

// Success reported twice, success after failure, failure after success: the first outcome stands.
TEST(JournalMarks, OnlyAPendingOrderTakesAnOutcome) {
    using Mark = bool (PurchaseJournal::*)(std::string_view);
    // Holds the two marking calls as member pointers, so one loop can run them in different
    // orders.
    struct Case {
        const char* what;
        Mark first, second;
        JournalState kept;
    };
    const Case cases[] = {
        {"credited twice", &PurchaseJournal::MarkCredited, &PurchaseJournal::MarkCredited,
         JournalState::Credited},
        {"credited after failing", &PurchaseJournal::MarkFailed, &PurchaseJournal::MarkCredited,
         JournalState::Failed},
        {"failed after crediting", &PurchaseJournal::MarkCredited, &PurchaseJournal::MarkFailed,
         JournalState::Credited},
    };
    for (const Case& c : cases) {
        auto profile = ProfileDatabase::OpenInMemory();
        PurchaseJournal& journal = profile->journal();
        ASSERT_TRUE(journal.Record(Order("A")));
        EXPECT_TRUE((journal.*c.first)("A")) << c.what;
        EXPECT_FALSE((journal.*c.second)("A")) << c.what;
        EXPECT_EQ(journal.Find("A")->state, c.kept) << c.what;
        ASSERT_TRUE(profile->FlushAndWait());
        // The second mark is tried twice: above while the first outcome is only in memory, and
        // here once it is saved. A refused mark must not queue anything either, so no unsaved
        // writes may be left.
        EXPECT_FALSE((journal.*c.second)("A")) << c.what << ", once saved";
        EXPECT_FALSE(profile->hasUnsavedWrites()) << c.what;
    }
    auto profile = ProfileDatabase::OpenInMemory();
    EXPECT_FALSE(profile->journal().MarkCredited("never recorded"));
    EXPECT_FALSE(profile->journal().Find("never recorded"));
}

TEST(JournalRecords, AnOrderThatCannotBeRecordedIsRefusedAndNamed) {
    auto profile = ProfileDatabase::OpenInMemory();
    PurchaseJournal& journal = profile->journal();
    ASSERT_TRUE(journal.Record(Order("A")));
    // The orders from here on differ from a good one in a single way: no product, no path, or
    // already settled. The last reuses the id A with another product, to show whether a refused
    // record changes the row that is there.
    JournalOrder noProduct = Order("B");
    noProduct.productId = "";
    JournalOrder noPath = Order("C");
    noPath.path = "";
    JournalOrder settled = Order("D");
    settled.state = JournalState::Credited;
    JournalOrder taken = Order("A");
    taken.productId = "50GEMS";
    for (const JournalOrder& bad : {Order(""), noProduct, noPath, settled, taken}) {
        // A new log for each order, so a message about an earlier one cannot satisfy the check.
        LogText log;
        EXPECT_FALSE(journal.Record(bad)) << bad.orderId;
        EXPECT_NE(log.text.find("order '" + bad.orderId + "' not recorded"), std::string::npos) << log.text;
    }
    EXPECT_EQ(IdsOf(journal.All()), std::vector<std::string>{"A"});
    EXPECT_EQ(journal.Find("A")->productId, "12000COINS");
    // A number needs a recorded order and must not be empty. Both calls are refused, and A keeps
    // the empty number it began with.
    EXPECT_FALSE(journal.SetOrderNo("unknown", "PC-1"));
    EXPECT_FALSE(journal.SetOrderNo("A", ""));
    EXPECT_EQ(journal.Find("A")->orderNo, "");
}

// Another writer holds the file's write lock: nothing is recorded that is not on the disk, and
// marks wait for a save that succeeds.
TEST_F(JournalFile, ALockedFileRefusesTheRecordAndKeepsTheMarksPending) {
    auto profile = Reopen();
    ASSERT_TRUE(profile->journal().Record(Order("A")));
    SqliteDb other;
    ASSERT_EQ(other.Open(file.string(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    {
        LogText log;
        // Record writes at once, so the lock makes it fail here. The order is not kept in memory
        // either, as the Find below shows.
        EXPECT_FALSE(profile->journal().Record(Order("B")));
        EXPECT_NE(log.text.find("could not record order 'B'"), std::string::npos) << log.text;
    }
    EXPECT_FALSE(profile->journal().Find("B"));
    profile->WriteInt("Money", 12000);
    // Marking succeeds although the file is locked, since it does not write yet; it is the flush
    // that fails and keeps both the mark and the money.
    ASSERT_TRUE(profile->journal().MarkCredited("A"));
    EXPECT_FALSE(profile->FlushAndWait());
    EXPECT_TRUE(profile->hasUnsavedWrites());
    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    // B has to be recorded again, because the refused call left nothing waiting. The mark and the
    // balance need no repeat and go out with the next flush.
    EXPECT_TRUE(profile->journal().Record(Order("B")));
    EXPECT_TRUE(profile->FlushAndWait());
    auto onDisk = Reopen();
    EXPECT_EQ(onDisk->journal().Find("A")->state, JournalState::Credited);
    EXPECT_EQ(onDisk->ReadInt("Money"), 12000);
    EXPECT_TRUE(onDisk->journal().Find("B"));
}

TEST_F(JournalFile, ResettingTheGameKeepsTheJournal) {
    {
        auto profile = Reopen();
        ASSERT_TRUE(profile->journal().Record(Order("paid")));
        ASSERT_TRUE(profile->journal().Record(Order("open")));
        profile->WriteInt("Money", 12000);
        ASSERT_TRUE(profile->journal().MarkCredited("paid"));
        // Drops the keys, the 12000 written just above included, but not the mark waiting beside
        // them: paid is credited after the reopen, and open is still pending.
        profile->ClearAll();  // in the same save as the mark
        ASSERT_TRUE(profile->FlushAndWait());
    }
    auto profile = Reopen();
    EXPECT_TRUE(profile->entries().empty());
    EXPECT_EQ(profile->journal().Find("paid")->state, JournalState::Credited);
    EXPECT_EQ(IdsOf(profile->journal().Pending()), std::vector<std::string>{"open"});
}

// The file as the first profile format made it: the key table alone, format 1.
void MakeFirstFormatProfile(const std::filesystem::path& file) {
    // Made with plain SQL, because ProfileDatabase would write the present format. The three rows
    // hold an integer, a real and a text, one for each type the table's check lets in.
    SqliteDb db;
    ASSERT_EQ(db.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    ASSERT_EQ(db.Exec("PRAGMA application_id = 1213156420; PRAGMA user_version = 1;"
                      "CREATE TABLE profile ("
                      " key TEXT PRIMARY KEY NOT NULL,"
                      " value NOT NULL CHECK (typeof(value) IN ('integer', 'real', 'text')"
                      "   AND (typeof(value) <> 'integer' OR value BETWEEN -2147483648 AND 2147483647))"
                      ") WITHOUT ROWID;"
                      "PRAGMA journal_mode = WAL;"
                      "INSERT INTO profile VALUES ('Money', 250), ('Volume', 0.5), ('Name', 'Keeper');"),
              SQLITE_OK)
        << db.error();
}

TEST_F(JournalFile, AFirstFormatProfileGainsTheJournalAndKeepsItsValues) {
    MakeFirstFormatProfile(file);
    {
        LogText log;
        auto profile = Reopen();
        ASSERT_TRUE(profile);
        // The upgrade is silent: not even a line below error level.
        EXPECT_EQ(log.text, "");
        EXPECT_EQ(profile->ReadInt("Money"), 250);
        EXPECT_EQ(profile->ReadFloat("Volume"), 0.5f);
        EXPECT_EQ(profile->ReadString("Name"), "Keeper");
        EXPECT_TRUE(profile->journal().All().empty());
        // Shows that the added table takes a record, not just that reading it gives an empty list.
        ASSERT_TRUE(profile->journal().Record(Order("A")));
    }
    // A second open of the upgraded file must find the three old values and the new order still
    // there.
    auto profile = Reopen();
    EXPECT_EQ(profile->entries().size(), 3u);
    EXPECT_TRUE(profile->journal().Find("A"));
    SqliteDb db;
    long long version = 0;
    // A plain read-only connection takes the format number from the file itself, which began at 1.
    ASSERT_EQ(db.Open(file.string(), SQLITE_OPEN_READONLY), SQLITE_OK);
    ASSERT_EQ(db.QueryInt("PRAGMA user_version", version), SQLITE_OK);
    EXPECT_EQ(version, ProfileSchema::kVersion);
    // No file was set aside, so the old profile was upgraded in place and not replaced by a fresh
    // one.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace holdout
