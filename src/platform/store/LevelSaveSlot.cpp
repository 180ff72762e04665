/*
 * Stores one level in play as a single row and reads it back. Text is checked for valid UTF-8 on
 * the way in and again on the way out, so a caller of Load gets either a save with readable text
 * or nothing. Failures are logged here and reach the caller as false or an empty optional.
 */
#include "platform/store/LevelSaveSlot.h"

#include <sqlite3.h>

#include "platform/core/Log.h"
#include "platform/core/Utf8Check.h"
#include "platform/store/SqliteDb.h"
#include "platform/store/SqliteStatement.h"

namespace holdout {

bool LevelSaveSlot::Save(const StoredLevelSave& save) {
    if (!IsValidUtf8(save.gameVersion) || !IsValidUtf8(save.state)) {
        Log::Error("level save of profile " + profileName_ + ": a text that is not valid UTF-8 is not kept");
        return false;
    }
    // The slot is fixed at 1, the row Load asks for. Replacing it is one statement, which SQLite
    // undoes as a whole on failure, so the earlier row survives.
    SqliteStatement upsert(db_,
                           "INSERT OR REPLACE INTO level_save (slot, game_version, level, wave, waves, state)"
                           " VALUES (1, ?1, ?2, ?3, ?4, ?5)");
    upsert.Bind(1, std::string_view(save.gameVersion));
    upsert.Bind(2, std::int64_t{save.level});
    upsert.Bind(3, std::int64_t{save.wave});
    upsert.Bind(4, std::int64_t{save.waves});
    upsert.Bind(5, std::string_view(save.state));
    if (upsert.prepareResult() == SQLITE_OK && upsert.Step() == SQLITE_DONE) return true;
    Log::Error("level save of profile " + profileName_ + " could not be kept: " + db_.error());
    return false;
}

std::optional<StoredLevelSave> LevelSaveSlot::Load() const {
    SqliteStatement row(db_, "SELECT game_version, level, wave, waves, state FROM level_save WHERE slot = 1");
    int rc = row.Step();
    // No row on the first step is the ordinary case of no save, so it is not logged; any other
    // code except SQLITE_ROW is a read error.
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Log::Error("level save of profile " + profileName_ + " could not be read: " + db_.error());
        return std::nullopt;
    }
    StoredLevelSave save{row.ColumnText(0), static_cast<int>(row.ColumnInt(1)), static_cast<int>(row.ColumnInt(2)),
                         static_cast<int>(row.ColumnInt(3)), row.ColumnText(4)};
    if (!IsValidUtf8(save.gameVersion) || !IsValidUtf8(save.state)) {
        Log::Error("level save of profile " + profileName_ + " holds a text that is not valid UTF-8; it is not read");
        return std::nullopt;
    }
    return save;
}

bool LevelSaveSlot::Remove() {
    // Deleting from an empty table succeeds too, so removing a save that is not there returns
    // true.
    if (db_.Exec("DELETE FROM level_save") == SQLITE_OK) return true;
    Log::Error("level save of profile " + profileName_ + " could not be removed: " + db_.error());
    return false;
}

}  // namespace holdout
