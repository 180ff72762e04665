#include "platform/store/ProfileSchema.h"

#include <sqlite3.h>

#include <algorithm>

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

ProfileCheck Failure(int rc, SqliteDb& db) {
    bool damaged = rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
    return {damaged ? ProfileVerdict::Corrupt : ProfileVerdict::Unavailable, db.error()};
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

bool HasProfileTable(SqliteDb& db) {
    SqliteStatement columns(db, "SELECT name FROM pragma_table_info('profile') ORDER BY cid");
    std::string names;
    while (columns.Step() == SQLITE_ROW) names += columns.ColumnText(0) + ",";
    return names == "key,value,";
}

ProfileCheck CheckStamp(SqliteDb& db, long long applicationId, long long tables) {
    if (applicationId == 0 && tables == 0) return {ProfileVerdict::Fresh, ""};
    if (applicationId != ProfileSchema::kApplicationId)
        return {ProfileVerdict::NotProfile, "it is another program's database, not a Holdout profile"};
    long long version = 0;
    if (int rc = db.QueryInt("PRAGMA user_version", version); rc != SQLITE_OK) return Failure(rc, db);
    if (version != ProfileSchema::kVersion)
        return {ProfileVerdict::NotProfile, "profile format " + std::to_string(version) +
                                                " is not the one this build reads (" +
                                                std::to_string(ProfileSchema::kVersion) + ")"};
    if (!HasProfileTable(db)) return {ProfileVerdict::Corrupt, "the profile table is missing or altered"};
    return {ProfileVerdict::Profile, ""};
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
                         "; PRAGMA user_version = " + std::to_string(kVersion) + "; " + kCreateTable + "; COMMIT;";
    int rc = db.Exec(script);
    if (rc != SQLITE_OK) db.Exec("ROLLBACK");
    return rc;
}

}  // namespace holdout
