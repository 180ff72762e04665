#include "platform/store/ProfileSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/store/SqliteDb.h"
#include "platform/store/SqliteStatement.h"

namespace holdout {
namespace {

// The CHECKs keep a damaged or hand-edited row from ever loading as a value of the wrong type.
constexpr const char* kCreateTable =
    "CREATE TABLE profile ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('integer', 'real', 'text')"
    "   AND (typeof(value) <> 'integer' OR value BETWEEN -2147483648 AND 2147483647))"
    ") WITHOUT ROWID";

// One row per order, in the order they were recorded (the rowid). The CHECKs keep a damaged row
// from holding a state or a field of a kind the journal does not know.
constexpr const char* kCreateJournal =
    "CREATE TABLE purchase_journal ("
    " order_id TEXT NOT NULL UNIQUE CHECK (typeof(order_id) = 'text' AND order_id <> ''),"
    " order_no TEXT NOT NULL CHECK (typeof(order_no) = 'text'),"
    " product_id TEXT NOT NULL CHECK (typeof(product_id) = 'text' AND product_id <> ''),"
    " path TEXT NOT NULL CHECK (typeof(path) = 'text' AND path <> ''),"
    " state TEXT NOT NULL CHECK (state IN ('pending', 'credited', 'failed')),"
    " created_at INTEGER NOT NULL CHECK (typeof(created_at) = 'integer')"
    ")";

// Every score reported to a leaderboard, in the order reported (the rowid).
constexpr const char* kCreateLeaderboards =
    "CREATE TABLE leaderboard_reports ("
    " board TEXT NOT NULL CHECK (typeof(board) = 'text' AND board <> ''),"
    " score INTEGER NOT NULL CHECK (typeof(score) = 'integer'),"
    " reported_at INTEGER NOT NULL CHECK (typeof(reported_at) = 'integer')"
    ")";

// The local notifications waiting to be shown, one per kind (its category).
constexpr const char* kCreateNotifications =
    "CREATE TABLE local_notifications ("
    " category TEXT PRIMARY KEY NOT NULL CHECK (typeof(category) = 'text' AND category <> ''),"
    " title TEXT NOT NULL CHECK (typeof(title) = 'text'),"
    " subtitle TEXT NOT NULL CHECK (typeof(subtitle) = 'text'),"
    " body TEXT NOT NULL CHECK (typeof(body) = 'text'),"
    " due_at INTEGER NOT NULL CHECK (typeof(due_at) = 'integer'),"
    " repeat_seconds INTEGER NOT NULL CHECK (typeof(repeat_seconds) = 'integer' AND repeat_seconds >= 0)"
    ") WITHOUT ROWID";

// The level in play that the next start offers to take up again: one row at most. The CHECKs keep a
// damaged or hand-edited row from being offered as a level that does not exist.
constexpr const char* kCreateLevelSave =
    "CREATE TABLE level_save ("
    " slot INTEGER PRIMARY KEY CHECK (slot = 1),"
    " game_version TEXT NOT NULL CHECK (typeof(game_version) = 'text'),"
    " level INTEGER NOT NULL CHECK (typeof(level) = 'integer' AND level BETWEEN 1 AND 20),"
    " wave INTEGER NOT NULL CHECK (typeof(wave) = 'integer' AND wave >= 1),"
    " waves INTEGER NOT NULL CHECK (typeof(waves) = 'integer' AND waves >= 1),"
    " state TEXT NOT NULL CHECK (typeof(state) = 'text')"
    ")";

// What takes a profile of format N to N + 1, for each N below the current one.
constexpr const char* kUpgrades[][2] = {
    {kCreateJournal, nullptr},                     // 1 → 2
    {kCreateLeaderboards, kCreateNotifications},  // 2 → 3
    {kCreateLevelSave, nullptr},                   // 3 → 4
};
static_assert(std::size(kUpgrades) == ProfileSchema::kVersion - 1);

ProfileCheck Failure(int rc, SqliteDb& db) {
    bool damaged = rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
    return {damaged ? ProfileVerdict::Corrupt : ProfileVerdict::Unavailable, db.error()};
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// True when `table` is exactly as this build creates it: a table with the right columns but
// without the CHECKs (untyped, or hand-made) would let any value in, so it counts as altered.
bool HasTable(SqliteDb& db, std::string_view table, std::string_view definition) {
    SqliteStatement sql(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    sql.Bind(1, table);
    return sql.Step() == SQLITE_ROW && sql.ColumnText(0) == definition;
}

ProfileCheck CheckStamp(SqliteDb& db, long long applicationId, long long tables) {
    if (applicationId == 0 && tables == 0) return {ProfileVerdict::Fresh, ""};
    if (applicationId != ProfileSchema::kApplicationId)
        return {ProfileVerdict::NotProfile, "it is another program's database, not a Holdout profile"};
    long long version = 0;
    if (int rc = db.QueryInt("PRAGMA user_version", version); rc != SQLITE_OK) return Failure(rc, db);
    if (version < 1 || version > ProfileSchema::kVersion)
        return {ProfileVerdict::NotProfile, "profile format " + std::to_string(version) +
                                                " is not one this build reads (1 to " +
                                                std::to_string(ProfileSchema::kVersion) + ")"};
    if (!HasTable(db, "profile", kCreateTable)) return {ProfileVerdict::Corrupt, "the profile table is missing or altered"};
    if (version >= 2 && !HasTable(db, "purchase_journal", kCreateJournal))
        return {ProfileVerdict::Corrupt, "the purchase journal table is missing or altered"};
    if (version >= 3 && !HasTable(db, "leaderboard_reports", kCreateLeaderboards))
        return {ProfileVerdict::Corrupt, "the leaderboard table is missing or altered"};
    if (version >= 3 &&
        !HasTable(db, "local_notifications", kCreateNotifications))
        return {ProfileVerdict::Corrupt, "the notification table is missing or altered"};
    if (version >= 4 && !HasTable(db, "level_save", kCreateLevelSave))
        return {ProfileVerdict::Corrupt, "the level save table is missing or altered"};
    return {ProfileVerdict::Profile, "", static_cast<int>(version)};
}

}  // namespace

ProfileCheck ProfileSchema::Inspect(SqliteDb& db) {
    std::string integrity;
    if (int rc = db.QueryText("PRAGMA integrity_check(1)", integrity); rc != SQLITE_OK) return Failure(rc, db);
    if (integrity != "ok") return {ProfileVerdict::Corrupt, "integrity check failed (" + OneLine(integrity) + ")"};
    long long applicationId = 0;
    long long tables = 0;
    if (int rc = db.QueryInt("PRAGMA application_id", applicationId); rc != SQLITE_OK) return Failure(rc, db);
    if (int rc = db.QueryInt("SELECT count(*) FROM sqlite_schema", tables); rc != SQLITE_OK) return Failure(rc, db);
    return CheckStamp(db, applicationId, tables);
}

int ProfileSchema::Create(SqliteDb& db) {
    std::string script = "BEGIN; PRAGMA application_id = " + std::to_string(kApplicationId) +
                         "; PRAGMA user_version = " + std::to_string(kVersion) + "; " + kCreateTable + "; ";
    for (const auto& step : kUpgrades)
        for (const char* statement : step)
            if (statement) script += std::string(statement) + "; ";
    script += "COMMIT;";
    int rc = db.Exec(script);
    if (rc != SQLITE_OK) db.Exec("ROLLBACK");
    return rc;
}

int ProfileSchema::Upgrade(SqliteDb& db, int version) {
    if (version >= kVersion) return SQLITE_OK;
    std::string script = "BEGIN IMMEDIATE; ";
    for (int from = version; from < kVersion; ++from)
        for (const char* statement : kUpgrades[from - 1])
            if (statement) script += std::string(statement) + "; ";
    script += "PRAGMA user_version = " + std::to_string(kVersion) + "; COMMIT;";
    int rc = db.Exec(script);
    if (rc != SQLITE_OK) db.Exec("ROLLBACK");
    return rc;
}

}  // namespace holdout
