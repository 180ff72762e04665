#pragma once
// One open profile: every value held in memory, so writes are visible to reads at once, and a
// SQLite file in WAL mode underneath that each `Flush` brings up to date in one transaction.
// `Flush` hands the writes to the profile's writer (ProfileWriter), whose thread waits on the
// disk instead of the frame; `FlushAndWait` returns once they are on the disk. A crash loses at
// most the writes no commit has taken yet, and never leaves a half-saved file. A profile that is
// destroyed first commits what was handed over.
// A key carries one type; reading it as another type yields the reader's default. A row the
// profile cannot hold (a blob, an integer beyond 32 bits, text that is not UTF-8) is reported
// when the file is opened and left out, so its key reads as the default.
// The profile's purchase journal lives in the same file; its outcome marks are saved by a flush
// in the same transaction as the values. The leaderboard reports and the scheduled notifications
// live there too, each committed as it is made, and so does the save of a level in play.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/LeaderboardRecords.h"
#include "platform/store/LevelSaveSlot.h"
#include "platform/store/NotificationSchedule.h"
#include "platform/store/ProfileValue.h"
#include "platform/store/PurchaseJournal.h"
#include "platform/store/SqliteDb.h"

namespace holdout {

struct ProfileChanges;
class ProfileWriter;

class ProfileDatabase {
public:
    using Entries = std::map<std::string, ProfileValue, std::less<>>;

    // Opens the profile at `file`, creating it and its folders when absent. A file that is not a
    // profile, or is damaged, is reported, moved aside (see ProfileQuarantine) and a fresh profile
    // starts. Null, with the reason in the log, when no profile can be used at that place.
    static std::unique_ptr<ProfileDatabase> Open(const std::filesystem::path& file);
    // A profile that lives in memory only and is gone with the object.
    static std::unique_ptr<ProfileDatabase> OpenInMemory();
    ~ProfileDatabase();

    std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float ReadFloat(std::string_view key, float defaultValue = 0) const;
    std::string ReadString(std::string_view key, std::string_view defaultValue = "") const;
    void WriteInt(std::string_view key, std::int32_t value);
    // A NaN or infinite value cannot be stored; it is refused with an error in the log.
    void WriteFloat(std::string_view key, float value);
    // Nor can a text (or a key) that is not valid UTF-8: every printout of the profile must stay readable.
    void WriteString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    ProfileType TypeOfKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Deletes every key (the player's reset of the game). The purchase journal stays: an order
    // that was paid must still be known, and credited, after a reset.
    void ClearAll();
    // Hands every write and journal mark so far to the writer, to be saved all or nothing, and
    // returns at once. False (and the reason in the log) when the disk refused an earlier save;
    // refused writes stay pending and every later flush tries them again.
    bool Flush();
    // As Flush, and returns once all of it is on the disk: true, or false (the reason in the log)
    // when the disk refused.
    bool FlushAndWait();

    // Some write or mark is not on the disk yet.
    bool hasUnsavedWrites() const;
    // Flushes that had something to hand over, since the profile was opened.
    std::uint64_t flushCount() const { return flushes_; }
    const Entries& entries() const { return values_; }
    PurchaseJournal& journal() { return journal_; }
    const PurchaseJournal& journal() const { return journal_; }
    LeaderboardRecords& leaderboards() { return leaderboards_; }
    const LeaderboardRecords& leaderboards() const { return leaderboards_; }
    NotificationSchedule& notifications() { return notifications_; }
    const NotificationSchedule& notifications() const { return notifications_; }
    LevelSaveSlot& levelSave() { return levelSave_; }
    const LevelSaveSlot& levelSave() const { return levelSave_; }
    // The file behind the profile; empty for an in-memory one.
    const std::filesystem::path& file() const { return file_; }

private:
    explicit ProfileDatabase(std::filesystem::path file);
    static std::unique_ptr<ProfileDatabase> Connect(std::filesystem::path file, const std::string& path);
    bool Attach(const std::string& path);
    bool OpenChecked(const std::string& path);
    bool Configure();
    bool Load();
    void Write(std::string_view key, ProfileValue value);
    template <class T>
    const T* Find(std::string_view key) const;
    // The writes and marks since the last flush, which then count as handed over.
    ProfileChanges TakeChanges();
    // Logs a save the disk refused; false when there was one.
    bool ReportRefusedSave();
    bool Fail(std::string_view what);
    // Logs a problem with a value, naming the profile.
    void Report(std::string_view problem) const;

    std::filesystem::path file_;
    SqliteDb db_;
    PurchaseJournal journal_;  // declared after db_: its statements are finalized before it closes
    LeaderboardRecords leaderboards_;
    NotificationSchedule notifications_;
    LevelSaveSlot levelSave_;
    Entries values_;
    std::set<std::string, std::less<>> dirty_;  // keys written or deleted since the last Flush
    bool cleared_ = false;                      // ClearAll since the last Flush
    std::uint64_t flushes_ = 0;
    std::unique_ptr<ProfileWriter> writer_;     // stops (after its last commit) before db_ closes
};

}  // namespace holdout
