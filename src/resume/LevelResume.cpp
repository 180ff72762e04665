/*
 * Moves one saved level between the profile's save slot and the level scene. Keep turns a snapshot
 * into text and stores it with the game version, level and wave; Read checks all of these before
 * it returns a snapshot. Accept holds the snapshot in memory and prepares the profile, then the
 * level scene collects it with TakeAccepted. The slot keeps its copy through that handover, until
 * it is replaced or dropped.
 */
#include "resume/LevelResume.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Utf8Check.h"
#include "platform/device/Device.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "resume/SnapshotText.h"

namespace holdout {
namespace {

std::string GameVersion() { return Device::Current().Info().appVersion; }

// The snapshot counts waves from 0 and the player from 1: wave 2 of 10 shows as 3. The minimum
// holds wave 10 of 10 at 10.
int ShownWave(const LevelSnapshot& s) { return std::min(s.wave + 1, s.waves); }

}  // namespace

LevelResume& LevelResume::Instance() {
    static LevelResume instance;
    return instance;
}

std::optional<LevelSnapshot> LevelResume::Read() {
    if (!ProfileStore::HasCurrent()) return std::nullopt;
    std::optional<StoredLevelSave> kept = ProfileStore::Current().levelSave().Load();
    if (!kept) return std::nullopt;
    // The version is compared before the state is parsed, so text written by another version never
    // reaches ReadSnapshot.
    if (kept->gameVersion != GameVersion()) {
        Log::Warning("the level save of level " + std::to_string(kept->level) + " was written by game version " +
                     std::string(Utf8Prefix(kept->gameVersion, 40)) + ", this is " + GameVersion() + "; it is dropped");
        Drop();
        return std::nullopt;
    }
    SnapshotRead read = ReadSnapshot(kept->state);
    // Level and wave are also stored beside the text, and a disagreement between the two counts as
    // damage.
    if (read.snapshot && (read.snapshot->level != kept->level || ShownWave(*read.snapshot) != kept->wave))
        read = {std::nullopt, "its level or wave does not match its contents"};
    if (!read.snapshot) {
        Log::Error("the level save of level " + std::to_string(kept->level) + " is damaged (" + read.error + "); it is dropped");
        Drop();
    }
    return read.snapshot;
}

std::optional<LevelResumeOffer::Waiting> LevelResume::Pending() {
    std::optional<LevelSnapshot> s = Read();
    if (!s) return std::nullopt;
    return Waiting{s->level, ShownWave(*s), s->waves};
}

int LevelResume::Accept() {
    // The slot is read afresh, so a save that has gone since Pending gives 0 here and leaves the
    // profile untouched.
    accepted_ = Read();
    if (!accepted_) return 0;
    // The profile counts levels from 0 and the snapshot from 1, so level 20 is written as 19.
    ProfileStore::WriteInt("Level", accepted_->level - 1);
    ProfileStore::WriteInt("Grade", accepted_->grade);
    // An empty loadout means none could be saved, and the profile's present one then stays.
    if (!accepted_->loadout.empty()) ProfileStore::WriteString("NumberGun", accepted_->loadout);
    ProfileStore::WriteInt("IDSceneIsLoaded", accepted_->level);
    return accepted_->level;
}

void LevelResume::Decline() {
    accepted_.reset();
    Drop();
}

std::optional<LevelSnapshot> LevelResume::TakeAccepted(int level) {
    if (!accepted_ || accepted_->level != level) return std::nullopt;
    std::optional<LevelSnapshot> taken = std::move(accepted_);
    // Moving out of an optional leaves it engaged, so without this reset a second call could hand
    // out an emptied snapshot.
    accepted_.reset();
    return taken;
}

bool LevelResume::Keep(const LevelSnapshot& s) {
    if (!ProfileStore::HasCurrent()) return false;
    return ProfileStore::Current().levelSave().Save({GameVersion(), s.level, ShownWave(s), s.waves, WriteSnapshot(s)});
}

void LevelResume::Drop() {
    if (ProfileStore::HasCurrent()) ProfileStore::Current().levelSave().Remove();
}

}  // namespace holdout
