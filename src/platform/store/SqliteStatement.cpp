/*
 * Wraps one compiled statement: the constructor compiles the text and keeps the result code for
 * prepareResult, then the caller binds, steps and reads columns, or has Execute do a whole run.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/store/SqliteDb.h"

namespace holdout {

SqliteStatement::SqliteStatement(SqliteDb& db, std::string_view sql)
    : prepared_(sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr)) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }

void SqliteStatement::Bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }

void SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before Step.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::Step() { return sqlite3_step(statement_); }

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::Execute() {
    int rc = Step();
    // Clears the parameters too, after a failure as well, so each run has to bind all of them
    // again.
    Reset();
    return rc == SQLITE_DONE;
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    // Asked for after the text, since the byte count belongs to the UTF-8 form that
    // sqlite3_column_text produces.
    int bytes = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : std::string();
}

}  // namespace holdout
