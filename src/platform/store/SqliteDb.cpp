#include "platform/store/SqliteDb.h"

#include <sqlite3.h>

#include "platform/store/SqliteStatement.h"

namespace holdout {

int SqliteDb::Open(const std::string& path, int flags) {
    Close();
    return sqlite3_open_v2(path.c_str(), &handle_, flags, nullptr);
}

void SqliteDb::Close() {
    // Statements are owned by their users and gone by now; v2 would defer the close otherwise.
    if (handle_) sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

int SqliteDb::Exec(std::string_view sql) {
    return sqlite3_exec(handle_, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

namespace {
// Runs `sql` and hands its first row to `read`; SQLITE_EMPTY when there is no row.
template <class Read>
int FirstRow(SqliteDb& db, std::string_view sql, Read read) {
    SqliteStatement query(db, sql);
    if (query.prepareResult() != SQLITE_OK) return query.prepareResult();
    int rc = query.Step();
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_EMPTY : rc;
    read(query);
    return SQLITE_OK;
}
}  // namespace

int SqliteDb::QueryText(std::string_view sql, std::string& answer) {
    return FirstRow(*this, sql, [&](const SqliteStatement& row) { answer = row.ColumnText(0); });
}

int SqliteDb::QueryInt(std::string_view sql, long long& answer) {
    return FirstRow(*this, sql, [&](const SqliteStatement& row) { answer = row.ColumnInt(0); });
}

std::string SqliteDb::error() const {
    return handle_ ? sqlite3_errmsg(handle_) : "no database open";
}

}  // namespace holdout
