#include "profile/ProfileKeys.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

using T = ProfileType;

ProfileKey Counter(std::string name) { return {std::move(name), T::Int, std::nullopt, 0}; }

// A setting switched on by every initialisation.
ProfileKey Setting(std::string name) { return {std::move(name), T::Int, 1, kFirstRun | kFirstVisit | kReset}; }

// Upgrade stars of one tower type, 0 to 5, stored as floats.
ProfileKey UpgradeStars(std::string name) { return {std::move(name), T::Float, 0.0f, kFirstVisit}; }

std::vector<ProfileKey> BuildFixedKeys() {
    return {
        Setting("Music"), Setting("Sound"), Setting("Grid"), Setting("Vibrate"),
        {"Money", T::Int, 500, kFirstRun | kReset},
        {"Gems", T::Int, 0, kFirstVisit},
        Counter("Level"), Counter("Grade"), Counter("IDSceneIsLoaded"), Counter("CountLevelPass"),
        Counter("StarCount"),
        {"NumberGun", T::Text, std::string("10000"), kFirstRun | kReset},
        {"Bought", T::Text, std::nullopt, 0},
        Counter("WinEasy"), Counter("WinMedium"), Counter("WinHard"), Counter("VictoryTimes"),
        Counter("DefeatTimes"), Counter("WavesPass"), Counter("KillGolem"), Counter("KillMystic"),
        Counter("CountAllEnemiesIsKilled"),
        UpgradeStars("StarMachineTower"), UpgradeStars("StarIce"), UpgradeStars("StarLase"),
        UpgradeStars("StarVoltage"), UpgradeStars("StarReaper"), UpgradeStars("StarToxic"),
        UpgradeStars("StarCanon"), UpgradeStars("StarTobber"), UpgradeStars("StarTesla"),
        UpgradeStars("StarMission"),
        Counter("TutNum"), Counter("AdsNum"), Counter("AdsNumCount"),
        {"FirstOnApp", T::Int, 1, kFirstRun | kReset},
        Counter("ChooseStore"), Counter("Admob"), Counter("Best"), Counter("bestlevels"),
        Counter("Cindergate_UserId"),
    };
}

// In the order of KeyFamily.
std::vector<ProfileKeyFamily> BuildFamilies() {
    return {
        {"StarLevel_", "", 0, 19, T::Int, std::nullopt, 0},
        {"Achi", "", 0, ProfileKeyFamily::kOpenEnded, T::Int, std::nullopt, 0},
        {"Machine", "Damage", 1, 10, T::Float, 1.0f, kFirstVisit},
        {"Machine", "Rate", 1, 10, T::Float, 1.0f, kFirstVisit},
    };
}

// The number in a composed key: plain decimal digits, no sign, no leading zeros.
std::optional<int> PlainNumber(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<ProfileValue> ParseValue(ProfileType type, std::string_view text) {
    switch (type) {
        case T::Int:
            if (auto value = ParseWhole<std::int32_t>(text)) return *value;
            return std::nullopt;
        case T::Float:
            if (auto value = ParseWhole<float>(text); value && std::isfinite(*value)) return *value;
            return std::nullopt;
        case T::Text: return std::string(text);
        case T::None: break;
    }
    return std::nullopt;
}

void Store(std::string_view key, const ProfileValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) ProfileStore::WriteInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) ProfileStore::WriteFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) ProfileStore::WriteString(key, *s);
}

}  // namespace

bool ProfileKeyFamily::Holds(std::string_view key) const {
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix))
        return false;
    std::optional<int> number = PlainNumber(key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
    return number && *number >= first && (last == kOpenEnded || *number <= last);
}

const std::vector<ProfileKey>& FixedProfileKeys() {
    static const std::vector<ProfileKey> keys = BuildFixedKeys();
    return keys;
}

const std::vector<ProfileKeyFamily>& ProfileKeyFamilies() {
    static const std::vector<ProfileKeyFamily> families = BuildFamilies();
    return families;
}

const ProfileKeyFamily& ProfileKeyFamilyOf(KeyFamily family) {
    return ProfileKeyFamilies()[static_cast<std::size_t>(family)];
}

ProfileType KeyType(std::string_view key) {
    for (const ProfileKey& fixed : FixedProfileKeys())
        if (fixed.name == key) return fixed.type;
    for (const ProfileKeyFamily& family : ProfileKeyFamilies())
        if (family.Holds(key)) return family.type;
    return T::None;
}

std::optional<std::string> ApplyAssignment(std::string_view assignment) {
    std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return "'" + std::string(assignment) + "' is not a KEY=VALUE assignment";
    std::string_view key = assignment.substr(0, equals);
    std::string_view text = assignment.substr(equals + 1);
    ProfileType type = KeyType(key);
    if (type == T::None) return "'" + std::string(key) + "' is not a profile key";
    std::optional<ProfileValue> value = ParseValue(type, text);
    if (!value)
        return "profile key '" + std::string(key) + "' takes a value of type " + std::string(TypeName(type)) + ", not '" +
               std::string(text) + "'";
    Store(key, *value);
    return std::nullopt;
}

}  // namespace holdout
