#pragma once
// The catalogue of profile keys the game uses: every fixed key with its type, the composed key
// families ("StarLevel_" + n, "Achi" + i, "Machine" + N + "Damage"/"Rate"), and the value the
// first run, the first visit or the full reset writes where the key has one. A key outside the
// catalogue may still be in a store (platform components keep entries of their own); the game
// itself uses no other.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/ProfileValue.h"

namespace holdout {

// Which initialisation writes a key's `initial` value (a set of these bits).
enum InitialWriter : unsigned {
    kFirstRun = 1,    // the first-run block of the main menu
    kFirstVisit = 2,  // the writers that run until the level selection is first opened
    kReset = 4,       // the full reset from the settings
};

// The numbers a key's meaning allows, both ends included; --set refuses others.
struct ValueRange {
    double min = -3.4e38;
    double max = 3.4e38;
    bool Holds(double value) const { return value >= min && value <= max; }
};

struct ProfileKey {
    std::string name;
    ProfileType type;
    std::optional<ProfileValue> initial;  // absent: only ever read as the reader's default
    unsigned initialBy = 0;
    ValueRange range;  // for integers and floats
};

// Keys made of `prefix` + a plain decimal number (no leading zeros) + `suffix`.
struct ProfileKeyFamily {
    std::string prefix;
    std::string suffix;
    int first;
    int last;  // kOpenEnded: the numbers are scene data and have no fixed end
    ProfileType type;
    std::optional<ProfileValue> initial;
    unsigned initialBy = 0;
    ValueRange range;

    static constexpr int kOpenEnded = -1;
    std::string Key(int number) const { return prefix + std::to_string(number) + suffix; }
    bool Holds(std::string_view key) const;
};

enum class KeyFamily { StarLevel, Achi, MachineDamage, MachineRate };

const std::vector<ProfileKey>& FixedProfileKeys();
const ProfileKeyFamily& ProfileKeyFamilyOf(KeyFamily family);
const std::vector<ProfileKeyFamily>& ProfileKeyFamilies();

// The type the game uses `key` with; None for a key outside the catalogue.
ProfileType KeyType(std::string_view key);

// The catalogue's type and range for `key`; type None for a key outside the catalogue.
struct KeyRule {
    ProfileType type = ProfileType::None;
    ValueRange range;
};
KeyRule RuleOf(std::string_view key);

// `text` as a value of `rule`'s type within its range; texts must be valid UTF-8.
std::optional<ProfileValue> ParseProfileValue(const KeyRule& rule, std::string_view text);

// Writes "KEY=VALUE" into the installed profile with the catalogue's type for KEY. The reason it
// was refused (unknown key, a value that is not of the key's type or outside its range), or
// nothing when written.
std::optional<std::string> ApplyAssignment(std::string_view assignment);

// Every catalogued key of the installed profile that holds a value of another type than the
// catalogue's is reported and removed, so that it reads as the key's default from then on
// (rather than warning at every read). Returns how many were removed.
int DropMistypedValues();

}  // namespace holdout
