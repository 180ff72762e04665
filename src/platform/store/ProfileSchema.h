#pragma once
// What a profile file looks like inside: one table of key → value, the value's SQLite type being
// the key's type (integer, real or text), the purchase journal's table of orders, the leaderboard
// reports, the scheduled local notifications and the level save beside it, and
// the file stamped with our application id and format version so that another program's database
// is never taken for a profile. A profile of an earlier format is brought up to date in place.

#include <string>

namespace holdout {

class SqliteDb;

enum class ProfileVerdict {
    Fresh,        // an empty database: a new profile starts in it
    Profile,      // a profile this build reads, perhaps of an earlier format (see `version`)
    NotProfile,   // another program's database, or a profile format this build does not know
    Corrupt,      // not a database at all, or a damaged one
    Unavailable,  // could not be read right now (locked, permissions, I/O): leave it alone
};

struct ProfileCheck {
    ProfileVerdict verdict;
    std::string reason;  // for everything but Fresh and Profile
    int version = 0;     // the format of a Profile
};

class ProfileSchema {
public:
    static constexpr int kApplicationId = 0x484F4C44;  // "HOLD"
    // 1: the key → value table alone. 2: with the purchase journal. 3: with the leaderboard
    // reports and the local notifications. 4: with the level save.
    static constexpr int kVersion = 4;

    // Looks at an opened database without changing it.
    static ProfileCheck Inspect(SqliteDb& db);
    // Stamps an empty database and creates the tables; SQLITE_OK or the failing code.
    static int Create(SqliteDb& db);
    // Brings a profile of format `version` up to this build's in one transaction, keeping every
    // value; SQLITE_OK (also when there is nothing to do) or the failing code, the file unchanged.
    static int Upgrade(SqliteDb& db, int version);
};

}  // namespace holdout
