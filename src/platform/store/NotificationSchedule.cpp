/*
 * Keeps scheduled notifications as rows and answers which are due at a time the caller supplies;
 * it reads no clock itself. The caller fetches entries with Due, presents them, then calls Shown
 * for each category, which deletes the entry or moves it on. Until Shown succeeds, the entry stays
 * due and Due returns it again.
 */
#include "platform/store/NotificationSchedule.h"

#include <sqlite3.h>

#include "platform/core/Log.h"
#include "platform/store/SqliteDb.h"
#include "platform/store/SqliteStatement.h"

namespace holdout {
namespace {

// Insert and select share this list, so its order has to match both the Bind indexes in Schedule
// and the ColumnText and ColumnInt indexes in Select.
constexpr const char* kColumns = "category, title, subtitle, body, due_at, repeat_seconds";

bool Run(SqliteStatement& statement) { return statement.prepareResult() == SQLITE_OK && statement.Step() == SQLITE_DONE; }

}  // namespace

bool NotificationSchedule::Schedule(const ScheduledNotification& n) {
    if (n.category.empty() || n.repeatSeconds < 0)
        return Fail("refused the notification '" + n.title + "': " +
                    (n.category.empty() ? "it has no category" : "its repeat is negative"));
    SqliteStatement upsert(db_, std::string("INSERT OR REPLACE INTO local_notifications (") + kColumns +
                                    ") VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    upsert.Bind(1, std::string_view(n.category));
    upsert.Bind(2, std::string_view(n.title));
    upsert.Bind(3, std::string_view(n.subtitle));
    upsert.Bind(4, std::string_view(n.body));
    upsert.Bind(5, std::int64_t{n.dueAt});
    upsert.Bind(6, std::int64_t{n.repeatSeconds});
    // Fail returns false, so the right side both logs and supplies the result, and it is evaluated
    // only when Run failed.
    return Run(upsert) || Fail("could not schedule '" + n.category + "': " + db_.error());
}

std::vector<ScheduledNotification> NotificationSchedule::Due(long long now) const { return Select("WHERE due_at <= ?1", now); }

std::vector<ScheduledNotification> NotificationSchedule::All() const { return Select("", 0); }

bool NotificationSchedule::Shown(std::string_view category, long long now) {
    std::optional<ScheduledNotification> n = Find(category);
    if (!n) return Fail("has no notification '" + std::string(category) + "' to mark shown");
    if (n->repeatSeconds == 0) {
        SqliteStatement remove(db_, "DELETE FROM local_notifications WHERE category = ?1");
        remove.Bind(1, category);
        return Run(remove) || Fail("could not remove '" + n->category + "': " + db_.error());
    }
    // Adding whole periods keeps the rhythm of the first due time. With dueAt 100, a repeat of 60
    // and now 250, 150 / 60 + 1 gives 3 periods, so the next is 280. Due exactly at now still
    // moves one period on, and an entry not yet due keeps its time.
    if (n->dueAt <= now) n->dueAt += ((now - n->dueAt) / n->repeatSeconds + 1) * n->repeatSeconds;
    return Schedule(*n);
}

std::optional<ScheduledNotification> NotificationSchedule::Find(std::string_view category) const {
    // The list from All() lives until the loop ends, so the matching entry can be moved out of it.
    for (ScheduledNotification& n : All())
        if (n.category == category) return std::move(n);
    return std::nullopt;
}

std::vector<ScheduledNotification> NotificationSchedule::Select(std::string_view where, long long now) const {
    SqliteStatement rows(db_, std::string("SELECT ") + kColumns + " FROM local_notifications " + std::string(where) +
                                  " ORDER BY due_at, category");
    // Only the filter from Due contains ?1; All passes no filter, and its 0 goes unused.
    if (!where.empty()) rows.Bind(1, std::int64_t{now});
    std::vector<ScheduledNotification> found;
    while (rows.Step() == SQLITE_ROW)
        found.push_back({rows.ColumnText(0), rows.ColumnText(1), rows.ColumnText(2), rows.ColumnText(3), rows.ColumnInt(4),
                         rows.ColumnInt(5)});
    return found;
}

bool NotificationSchedule::Fail(const std::string& what) const {
    Log::Error("notifications of profile " + profileName_ + " " + what);
    return false;
}

}  // namespace holdout
