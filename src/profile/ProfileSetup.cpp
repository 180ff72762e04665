/*
 * Writes fixed starting values straight to the profile store, in separate sets for the first run,
 * the first visit and the full reset. The ProfileKeys catalogue states the same initial values,
 * but nothing here reads them from it, so a change to one has to be made in both.
 */
#include "profile/ProfileSetup.h"

#include <string>

#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

constexpr const char* kStarKeys[10] = {"StarMachineTower", "StarIce",    "StarLase",  "StarVoltage", "StarReaper",
                                       "StarToxic",        "StarCanon",  "StarTobber", "StarTesla",   "StarMission"};

void WriteSettingsOn() {
    ProfileStore::WriteInt("Music", 1);
    ProfileStore::WriteInt("Sound", 1);
    ProfileStore::WriteInt("Grid", 1);
    ProfileStore::WriteInt("Vibrate", 1);
}

void WriteFirstRunValues() {
    WriteSettingsOn();
    // This is the mark RunFirstRunBlock tests; while it is not 0, later calls leave the player's
    // values alone.
    ProfileStore::WriteInt("FirstOnApp", 1);
    ProfileStore::WriteString("NumberGun", "10000");
    ProfileStore::WriteInt("Money", 500);
    ProfileStore::Flush();
}

}  // namespace

bool RunFirstRunBlock() {
    if (ProfileStore::ReadInt("FirstOnApp") != 0) return false;
    WriteFirstRunValues();
    return true;
}

void WriteFirstVisitSettings() { WriteSettingsOn(); }

void WriteFirstVisitTowerStats() {
    for (const char* key : kStarKeys) ProfileStore::WriteFloat(key, 0.0f);
    for (int n = 1; n <= 10; ++n) {
        ProfileStore::WriteFloat("Machine" + std::to_string(n) + "Damage", 1.0f);
        ProfileStore::WriteFloat("Machine" + std::to_string(n) + "Rate", 1.0f);
    }
    ProfileStore::WriteInt("Gems", 0);
    ProfileStore::Flush();
}

void ResetProfile() {
    // Clearing comes first, or it would wipe the new values; it also removes keys that the
    // first-run block does not write, such as tower stars.
    ProfileStore::ClearAll();
    WriteFirstRunValues();
}

}  // namespace holdout
