#pragma once
// What one or more flushes of the profile hand to the disk: the keys written or deleted, whether
// the profile was cleared first, and the purchase journal's outcome marks. A later batch merged
// into an earlier one wins key by key, so a queue of flushes can be saved as one.

#include <map>
#include <optional>
#include <string>

#include "platform/store/ProfileValue.h"
#include "platform/store/PurchaseJournal.h"

namespace holdout {

class SqliteDb;

struct ProfileChanges {
    bool cleared = false;                                                     // every key deleted first
    std::map<std::string, std::optional<ProfileValue>, std::less<>> keys;     // no value: deleted
    std::map<std::string, JournalState, std::less<>> marks;                   // order id to its outcome

    bool empty() const { return !cleared && keys.empty() && marks.empty(); }
    // Adds `later` on top of these changes.
    void Merge(ProfileChanges later);
    // Writes the changes in one transaction on `db`: all of them, or none and `error` says why.
    bool Commit(SqliteDb& db, std::string& error) const;
};

}  // namespace holdout
