#pragma once
// An owned SQLite connection. Calls return SQLite's result codes; `error()` says what went wrong.

#include <string>
#include <string_view>

struct sqlite3;

namespace holdout {

class SqliteDb {
public:
    SqliteDb() = default;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;
    ~SqliteDb() { Close(); }

    // `flags` as for sqlite3_open_v2; ":memory:" opens a private in-memory database.
    int Open(const std::string& path, int flags);
    void Close();
    int Exec(std::string_view sql);
    // The single text a pragma or query answers with (for "PRAGMA journal_mode=WAL" and the like).
    int QueryText(std::string_view sql, std::string& answer);
    int QueryInt(std::string_view sql, long long& answer);

    bool isOpen() const { return handle_ != nullptr; }
    sqlite3* handle() const { return handle_; }
    std::string error() const;

private:
    sqlite3* handle_ = nullptr;
};

}  // namespace holdout
