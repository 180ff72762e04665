#pragma once
// What a profile file looks like inside: one table of key → value, the value's SQLite type being
// the key's type (integer, real or text), and the file stamped with our application id and
// format version so that another program's database is never taken for a profile.

#include <string>

namespace holdout {

class SqliteDb;

enum class ProfileVerdict {
    Fresh,        // an empty database: a new profile starts in it
    Profile,      // a profile this build reads
    NotProfile,   // another program's database, or a profile format this build does not know
    Corrupt,      // not a database at all, or a damaged one
    Unavailable,  // could not be read right now (locked, permissions, I/O): leave it alone
};

struct ProfileCheck {
    ProfileVerdict verdict;
    std::string reason;  // for everything but Fresh and Profile
};

class ProfileSchema {
public:
    static constexpr int kApplicationId = 0x484F4C44;  // "HOLD"
    static constexpr int kVersion = 1;

    // Looks at an opened database without changing it.
    static ProfileCheck Inspect(SqliteDb& db);
    // Stamps an empty database and creates the table; SQLITE_OK or the failing code.
    static int Create(SqliteDb& db);
};

}  // namespace holdout
