#pragma once
// The one level in play that a later start can take up again, kept in the profile's file: which
// level and wave it stood at (for the offer on the title) and the level's state as the game
// wrote it, stamped with the game version that wrote it. A save replaces the one before and is
// committed at once: the system may end the game at any moment after it. The slot belongs to a
// ProfileDatabase and uses its connection.

#include <optional>
#include <string>

namespace holdout {

class SqliteDb;

struct StoredLevelSave {
    std::string gameVersion;
    int level = 0;  // level number, 1 to 20
    int wave = 0;   // shown counted from 1
    int waves = 0;  // the level's number of waves
    std::string state;
};

class LevelSaveSlot {
public:
    LevelSaveSlot(const LevelSaveSlot&) = delete;
    LevelSaveSlot& operator=(const LevelSaveSlot&) = delete;

    // False, with the reason in the log, when the disk refused; the save before stays.
    bool Save(const StoredLevelSave& save);
    // The kept save, or nothing when there is none or it could not be read (said in the log).
    std::optional<StoredLevelSave> Load() const;
    // No save is kept afterwards; false, with the reason in the log, when the disk refused.
    bool Remove();

private:
    friend class ProfileDatabase;
    LevelSaveSlot(SqliteDb& db, std::string profileName) : db_(db), profileName_(std::move(profileName)) {}

    SqliteDb& db_;
    std::string profileName_;  // for the log
};

}  // namespace holdout
