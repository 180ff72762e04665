/*
 * Describes the profile keys as data and checks typed text and stored values against that
 * description. A lookup goes through RuleOf, which tries the fixed names and then the numbered
 * families, and yields type None when neither matches. ApplyAssignment splits its text, looks up
 * the rule, parses by type, checks the range and only then stores, so a refused assignment changes
 * nothing. DropMistypedValues uses the same lookup on what is already in the store. Both tables
 * are built on first use and stay unchanged afterwards.
 */
#include "profile/ProfileKeys.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Utf8Check.h"

#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

using T = ProfileType;

// The largest 32-bit signed integer. A double represents every 32-bit integer exactly, so range
// checks on whole numbers lose nothing.
constexpr double kMostInt = 2147483647;
constexpr ValueRange kNotNegative{0, kMostInt};
constexpr ValueRange kSwitch{0, 1};

// No initialisation writes such a key, so its absence is normal and the reader's own default
// applies until the game stores a number.
ProfileKey Counter(std::string name, ValueRange range = kNotNegative) { return {std::move(name), T::Int, std::nullopt, 0, range}; }

// A setting switched on by every initialisation: off or on, the grid has a third state.
ProfileKey Setting(std::string name, ValueRange range = kSwitch) {
    // The initial 1 lies within both ranges used here, the plain switch's 0 to 1 and the grid's 0
    // to 2.
    return {std::move(name), T::Int, 1, kFirstRun | kFirstVisit | kReset, range};
}

// Upgrade stars of one tower type, 0 to 5, stored as floats.
ProfileKey UpgradeStars(std::string name) { return {std::move(name), T::Float, 0.0f, kFirstVisit, {0, 5}}; }

// The kind of each initial value has to match the type beside it, hence 0.0f for floats and a
// std::string for texts. Some ranges depend on each other: "Level" counts from 0, so 0 to 19
// covers 20 levels, and with at most 3 stars each "StarCount" ends at 20 * 3 = 60.
std::vector<ProfileKey> BuildFixedKeys() {
    return {
        Setting("Music"), Setting("Sound"), Setting("Grid", {0, 2}), Setting("Vibrate"),
        Counter("ShapeMarkers", kSwitch), Counter("LargeText", kSwitch), Counter("ReduceMotion", kSwitch),
        {"Money", T::Int, 500, kFirstRun | kReset, kNotNegative},
        {"Gems", T::Int, 0, kFirstVisit, kNotNegative},
        Counter("Level", {0, 19}), Counter("Grade", {0, 3}), Counter("IDSceneIsLoaded"), Counter("CountLevelPass"),
        Counter("StarCount", {0, 60}),
        {"NumberGun", T::Text, std::string("10000"), kFirstRun | kReset, {}},
        {"Bought", T::Text, std::nullopt, 0, {}},
        Counter("WinEasy"), Counter("WinMedium"), Counter("WinHard"), Counter("VictoryTimes"),
        Counter("DefeatTimes"), Counter("WavesPass"), Counter("KillGolem"), Counter("KillMystic"),
        Counter("CountAllEnemiesIsKilled"),
        UpgradeStars("StarMachineTower"), UpgradeStars("StarIce"), UpgradeStars("StarLase"),
        UpgradeStars("StarVoltage"), UpgradeStars("StarReaper"), UpgradeStars("StarToxic"),
        UpgradeStars("StarCanon"), UpgradeStars("StarTobber"), UpgradeStars("StarTesla"),
        UpgradeStars("StarMission"),
        Counter("TutNum"), Counter("AdsNum"), Counter("AdsNumCount"),
        {"FirstOnApp", T::Int, 1, kFirstRun | kReset, kSwitch},
        Counter("ChooseStore"), Counter("Admob", kSwitch), Counter("Best"), Counter("bestlevels"),
        Counter("Cindergate_UserId", {10000, 49999}),
    };
}

// In the order of KeyFamily.
std::vector<ProfileKeyFamily> BuildFamilies() {
    // ProfileKeyFamilyOf uses the enum value as an index into this list, so a row moved or
    // inserted without the same change in KeyFamily would hand out another family's rule.
    return {
        {"StarLevel_", "", 0, 19, T::Int, std::nullopt, 0, {0, 3}},
        {"Achi", "", 0, ProfileKeyFamily::kOpenEnded, T::Int, std::nullopt, 0, kSwitch},
        {"Machine", "Damage", 1, 10, T::Float, 1.0f, kFirstVisit, {}},
        {"Machine", "Rate", 1, 10, T::Float, 1.0f, kFirstVisit, {}},
    };
}

// The number in a composed key: plain decimal digits, no sign, no leading zeros.
std::optional<int> PlainNumber(std::string_view digits) {
    // Each number keeps one spelling: "0" passes because of the size test, but "07" is refused,
    // since Key(7) would never produce it.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing has to reach the end of the text: "3x" yields 3 but stops at the x, so it is
    // refused. A number too large for an int comes back as an error.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
    return number;
}

// Parses a number that takes up the whole text. std::from_chars skips no leading space and accepts
// no plus sign, so " 5", "+5" and "5 " are all refused, as is an empty text. "1.5" fails as an
// integer because parsing stops at the point.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// `text` as a value of `type`, whatever the key's range.
std::optional<ProfileValue> ParseTyped(ProfileType type, std::string_view text) {
    switch (type) {
        case T::Int:
            if (auto value = ParseWhole<std::int32_t>(text)) return *value;
            return std::nullopt;
        case T::Float:
            // std::from_chars also reads "inf" and "nan" as floats, so a finite value has to be
            // asked for separately.
            if (auto value = ParseWhole<float>(text); value && std::isfinite(*value)) return *value;
            return std::nullopt;
        case T::Text:
            if (IsValidUtf8(text)) return std::string(text);
            return std::nullopt;
        case T::None: break;
    }
    return std::nullopt;
}

// Both ends count as inside. Texts have no range and pass.
bool InRange(const ValueRange& range, const ProfileValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return range.Holds(*i);
    if (const auto* f = std::get_if<float>(&value)) return range.Holds(*f);
    return true;
}

// Gives the shortest text that reads back as the same double, so a limit of 19 appears as "19" and
// not "19.000000". The buffer has room for the longest such text.
std::string Decimal(double d) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

// The value holds one alternative, so at most one of these writes happens, and the stored type
// follows the value rather than the key. Callers must have parsed it by the key's rule first.
void Store(std::string_view key, const ProfileValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) ProfileStore::WriteInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) ProfileStore::WriteFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) ProfileStore::WriteString(key, *s);
}

}  // namespace

bool ProfileKeyFamily::Holds(std::string_view key) const {
    // Prefix and suffix together must leave at least one character between them. "Machine10Damage"
    // has 15 characters, 7 + 6 of them fixed, which leaves "10"; "MachineDamage" leaves nothing
    // and is refused before the subtraction below.
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix))
        return false;
    std::optional<int> number = PlainNumber(key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
    return number && *number >= first && (last == kOpenEnded || *number <= last);
}

const std::vector<ProfileKey>& FixedProfileKeys() {
    // A function-local static is built at the first call, so code that runs during static
    // initialisation can use the table too, and references to its entries stay valid.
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

// A fixed name wins over a family that would also match. The default KeyRule at the end carries
// type None, which callers test for before they trust the range.
KeyRule RuleOf(std::string_view key) {
    for (const ProfileKey& fixed : FixedProfileKeys())
        if (fixed.name == key) return {fixed.type, fixed.range};
    for (const ProfileKeyFamily& family : ProfileKeyFamilies())
        if (family.Holds(key)) return {family.type, family.range};
    return {};
}

ProfileType KeyType(std::string_view key) { return RuleOf(key).type; }

// Gives the same empty result for a wrong type and for a number out of range. ApplyAssignment
// takes the two steps separately because its messages tell them apart.
std::optional<ProfileValue> ParseProfileValue(const KeyRule& rule, std::string_view text) {
    std::optional<ProfileValue> value = ParseTyped(rule.type, text);
    if (value && !InRange(rule.range, *value)) return std::nullopt;
    return value;
}

std::optional<std::string> ApplyAssignment(std::string_view assignment) {
    // The first equals sign splits the text, so a value may contain more of them. "=5" has no key
    // and is refused here; "Money=" gets through with an empty value and fails later as a number.
    std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return "'" + ValidUtf8(assignment) + "' is not a KEY=VALUE assignment";
    std::string_view key = assignment.substr(0, equals);
    std::string_view text = assignment.substr(equals + 1);
    KeyRule rule = RuleOf(key);
    if (rule.type == T::None) return "'" + ValidUtf8(key) + "' is not a profile key";
    // The key can go into the message unchanged because it has just matched a catalogue name; the
    // value is still unchecked and passes through ValidUtf8 below.
    std::string subject = "profile key '" + std::string(key) + "' takes ";
    std::optional<ProfileValue> value = ParseTyped(rule.type, text);
    if (!value) {
        if (rule.type == T::Text) return subject + "a text in UTF-8, not '" + ValidUtf8(text) + "'";
        return subject + "a value of type " + std::string(TypeName(rule.type)) + ", not '" + ValidUtf8(text) + "'";
    }
    // "Level=20" gets this far as a proper integer, then is refused with the limits 0 and 19 in
    // the message.
    if (!InRange(rule.range, *value))
        return subject + "a value from " + Decimal(rule.range.min) + " to " + Decimal(rule.range.max) + ", not '" +
               std::string(text) + "'";  // a number, so valid UTF-8
    Store(key, *value);
    return std::nullopt;
}

int DropMistypedValues() {
    if (!ProfileStore::HasCurrent()) return 0;
    // Keys are copied here and deleted after the loop, so the entries do not change while they are
    // being walked.
    std::vector<std::string> mistyped;
    for (const auto& [key, value] : ProfileStore::Current().entries()) {
        ProfileType wanted = KeyType(key);
        // Keys outside the catalogue are left alone, since other components may own them. Only the
        // type is compared, so a number of the right type but outside its range stays.
        if (wanted == T::None || wanted == TypeOf(value)) continue;
        Log::Error("profile key '" + key + "' is of type " + std::string(TypeName(TypeOf(value))) + ", not " +
                   std::string(TypeName(wanted)) + "; it is removed and reads as its default");
        mistyped.push_back(key);
    }
    for (const std::string& key : mistyped) ProfileStore::DeleteKey(key);
    return static_cast<int>(mistyped.size());
}

}  // namespace holdout
