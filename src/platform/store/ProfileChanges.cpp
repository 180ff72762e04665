/*
 * Turns a batch of profile changes into one SQLite transaction and folds a later batch into an
 * earlier one. Commit opens the transaction, WriteAll applies the clear, then the keys, then the
 * journal marks, and a failure at any step rolls all of it back.
 */
#include "platform/store/ProfileChanges.h"

#include <sqlite3.h>

#include "platform/store/SqliteDb.h"
#include "platform/store/SqliteStatement.h"

namespace holdout {
namespace {

// Widening to 64 bits and to double is exact, so a stored number narrows back to the same value on
// load.
void BindValue(SqliteStatement& statement, int index, const ProfileValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) statement.Bind(index, std::int64_t{*i});
    if (const auto* f = std::get_if<float>(&value)) statement.Bind(index, double{*f});
    if (const auto* s = std::get_if<std::string>(&value)) statement.Bind(index, std::string_view(*s));
}

// Inside the transaction. A clear empties the key table only, never the purchase journal.
bool WriteAll(SqliteDb& db, const ProfileChanges& changes) {
    // The clear has to run first, or it would delete the keys this same batch writes.
    if (changes.cleared && db.Exec("DELETE FROM profile") != SQLITE_OK) return false;
    SqliteStatement upsert(db, "INSERT OR REPLACE INTO profile (key, value) VALUES (?1, ?2)");
    SqliteStatement remove(db, "DELETE FROM profile WHERE key = ?1");
    SqliteStatement mark(db, "UPDATE purchase_journal SET state = ?2 WHERE order_id = ?1");
    if (upsert.prepareResult() != SQLITE_OK || remove.prepareResult() != SQLITE_OK || mark.prepareResult() != SQLITE_OK)
        return false;
    for (const auto& [key, value] : changes.keys) {
        SqliteStatement& statement = value ? upsert : remove;
        statement.Bind(1, std::string_view(key));
        if (value) BindValue(statement, 2, *value);
        if (!statement.Execute()) return false;
    }
    for (const auto& [orderId, state] : changes.marks) {
        mark.Bind(1, std::string_view(orderId));
        mark.Bind(2, JournalStateName(state));
        if (!mark.Execute()) return false;
    }
    return true;
}

}  // namespace

void ProfileChanges::Merge(ProfileChanges later) {
    if (later.cleared) {
        cleared = true;
        // Earlier key changes are pointless once everything is cleared, but marks stay. Merging a
        // cleared batch with coins = 1 onto coins = 5 and gems = 2 leaves cleared set and only
        // coins = 1.
        keys.clear();
    }
    for (auto& [key, value] : later.keys) keys.insert_or_assign(key, std::move(value));
    for (auto& [orderId, state] : later.marks) marks.insert_or_assign(orderId, state);
}

bool ProfileChanges::Commit(SqliteDb& db, std::string& error) const {
    // IMMEDIATE takes the write lock here, so a competing writer is met before any change is made
    // and not halfway through.
    if (db.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
        error = "could not start a save: " + db.error();
        return false;
    }
    if (WriteAll(db, *this) && db.Exec("COMMIT") == SQLITE_OK) return true;
    error = "could not be saved: " + db.error();  // read before the rollback replaces it
    // A COMMIT that fails, for example because the database is busy, can leave the transaction
    // open, and the next BEGIN would then be refused.
    db.Exec("ROLLBACK");
    return false;
}

}  // namespace holdout
