#pragma once
// A prepared statement on a SqliteDb, finalized with the object. Parameters count from 1,
// columns from 0, as in SQLite.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace holdout {

class SqliteDb;

class SqliteStatement {
public:
    SqliteStatement(SqliteDb& db, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // SQLITE_OK when the statement compiled.
    int prepareResult() const { return prepared_; }

    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    // SQLITE_ROW while rows come, SQLITE_DONE at the end, an error code otherwise.
    int Step();
    // Ready to run again with new parameters.
    void Reset();
    // Runs a statement that returns no rows, then resets it; true when it ran to the end.
    bool Execute();

    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int prepared_;
};

}  // namespace holdout
