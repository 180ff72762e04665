#pragma once
// The local notifications the game has scheduled, kept in the profile's file so that one that
// falls due while the game is closed is still shown, once, at the next start. There is one entry
// per kind (its category): scheduling a kind again replaces its entry, so a notification scheduled
// at every start never piles up. Every change is committed at once.
// The schedule belongs to a ProfileDatabase and uses its connection.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class SqliteDb;

struct ScheduledNotification {
    std::string category;  // the kind, e.g. "notification.category.dailyplay"
    std::string title;
    std::string subtitle;
    std::string body;
    long long dueAt = 0;          // Unix seconds
    long long repeatSeconds = 0;  // 0: shown once
};

class NotificationSchedule {
public:
    NotificationSchedule(const NotificationSchedule&) = delete;
    NotificationSchedule& operator=(const NotificationSchedule&) = delete;

    // False, with the reason in the log, without a category, with a negative repeat, or when the
    // disk refused.
    bool Schedule(const ScheduledNotification& notification);
    // Those due at `now` (due time reached), earliest first.
    std::vector<ScheduledNotification> Due(long long now) const;
    std::vector<ScheduledNotification> All() const;  // earliest first
    // The kind was shown at `now`: a repeating one moves to its first due time after `now` (a
    // notification missed several times is shown once), any other is gone.
    bool Shown(std::string_view category, long long now);

private:
    friend class ProfileDatabase;
    NotificationSchedule(SqliteDb& db, std::string profileName) : db_(db), profileName_(std::move(profileName)) {}
    std::optional<ScheduledNotification> Find(std::string_view category) const;
    std::vector<ScheduledNotification> Select(std::string_view where, long long now) const;
    bool Fail(const std::string& what) const;

    SqliteDb& db_;
    std::string profileName_;  // for the log
};

}  // namespace holdout
