#pragma once
// One open profile: every value held in memory, so writes are visible to reads at once, and a
// SQLite file in WAL mode underneath that `Flush` brings up to date in one transaction. A crash
// loses at most the writes since the last successful `Flush`, and never leaves a half-saved file.
// A key carries one type; reading it as another type yields the reader's default. A row the
// profile cannot hold (a blob, an integer beyond 32 bits, text that is not UTF-8) is reported
// when the file is opened and left out, so its key reads as the default.
// The profile's purchase journal lives in the same file; its outcome marks are saved by `Flush`
// in the same transaction as the values. The leaderboard reports and the scheduled notifications
// live there too, each committed as it is made.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/LeaderboardRecords.h"
#include "platform/store/NotificationSchedule.h"
#include "platform/store/ProfileValue.h"
#include "platform/store/PurchaseJournal.h"
#include "platform/store/SqliteDb.h"

namespace holdout {

class SqliteStatement;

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
    // Makes every write and journal mark so far durable, all or nothing. False (and the reason in
    // the log) when the disk refused; they stay pending and the next Flush tries again.
    bool Flush();

    bool hasUnsavedWrites() const { return cleared_ || !dirty_.empty() || journal_.hasUnsavedMarks(); }
    const Entries& entries() const { return values_; }
    PurchaseJournal& journal() { return journal_; }
    const PurchaseJournal& journal() const { return journal_; }
    LeaderboardRecords& leaderboards() { return leaderboards_; }
    const LeaderboardRecords& leaderboards() const { return leaderboards_; }
    NotificationSchedule& notifications() { return notifications_; }
    const NotificationSchedule& notifications() const { return notifications_; }
    // The file behind the profile; empty for an in-memory one.
    const std::filesystem::path& file() const { return file_; }

private:
    struct Statements;
    explicit ProfileDatabase(std::filesystem::path file);
    static std::unique_ptr<ProfileDatabase> Connect(std::filesystem::path file, const std::string& path);
    bool Attach(const std::string& path);
    bool OpenChecked(const std::string& path);
    bool Configure();
    bool Load();
    void Write(std::string_view key, ProfileValue value);
    template <class T>
    const T* Find(std::string_view key) const;
    bool SaveChanges();
    bool Fail(std::string_view what);
    // Logs a problem with a value, naming the profile.
    void Report(std::string_view problem) const;

    std::filesystem::path file_;
    SqliteDb db_;
    std::unique_ptr<Statements> statements_;  // declared after db_: finalized before it closes
    PurchaseJournal journal_;                 // so is this one's
    LeaderboardRecords leaderboards_;
    NotificationSchedule notifications_;
    Entries values_;
    std::set<std::string, std::less<>> dirty_;  // keys written or deleted since the last Flush
    bool cleared_ = false;                      // ClearAll since the last Flush
};

}  // namespace holdout
