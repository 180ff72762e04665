/*
 * Tests the catalogue of profile keys and the KEY=VALUE assignments that are checked against it.
 * The first three tests read the catalogue alone, with no store behind it. The tests built on
 * Assignment first install an empty in-memory database as the ProfileStore, so that what
 * ApplyAssignment and DropMistypedValues do can be read back from that database. A refusal is
 * judged by its exact wording and by the database staying empty, an accepted assignment by an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileJson.h"
#include "platform/store/ProfileStore.h"
#include "profile/ProfileKeys.h"

namespace holdout {
namespace {

// Family keys carry a number, so no single fixed name matches them. The cases take the ends of a
// range and the first number beyond: StarLevel_0 and StarLevel_19 are keys, StarLevel_20 is not;
// Machine runs from 1 to 10, so 0 and 11 both give None.
TEST(ProfileKeys, KnowsEveryKeyAndItsType) {
    struct Case {
        const char* key;
        ProfileType type;
    };
    for (Case c : {Case{"Money", ProfileType::Int}, Case{"NumberGun", ProfileType::Text},
                   Case{"Bought", ProfileType::Text}, Case{"StarIce", ProfileType::Float},
                   Case{"Cindergate_UserId", ProfileType::Int}, Case{"bestlevels", ProfileType::Int},
                   Case{"StarLevel_0", ProfileType::Int}, Case{"StarLevel_19", ProfileType::Int},
                   Case{"Achi0", ProfileType::Int}, Case{"Achi137", ProfileType::Int},
                   Case{"Machine1Damage", ProfileType::Float}, Case{"Machine10Rate", ProfileType::Float},
                   // not keys of the game: out of range, leading zeros, no number, wrong case
                   Case{"StarLevel_20", ProfileType::None}, Case{"StarLevel_07", ProfileType::None},
                   Case{"StarLevel_", ProfileType::None}, Case{"Achi", ProfileType::None},
                   Case{"Achi-1", ProfileType::None}, Case{"Machine0Damage", ProfileType::None},
                   Case{"Machine11Rate", ProfileType::None}, Case{"MachineDamage", ProfileType::None},
                   Case{"money", ProfileType::None}, Case{"", ProfileType::None}})
        EXPECT_EQ(KeyType(c.key), c.type) << c.key;
}

TEST(ProfileKeys, CatalogueIsConsistent) {
    std::set<std::string> names;
    for (const ProfileKey& key : FixedProfileKeys()) {
        // insert reports false when the name is already in the set, so a repeated key fails at its
        // second entry.
        EXPECT_TRUE(names.insert(key.name).second) << "listed twice: " << key.name;
        if (key.initial) {
            EXPECT_EQ(TypeOf(*key.initial), key.type) << key.name;
        }
        // An initial value and the bits saying who writes it must come together: a value with no
        // writer fails here, and so does a writer with no value.
        EXPECT_EQ(key.initial.has_value(), key.initialBy != 0) << key.name;
    }
    for (const ProfileKeyFamily& family : ProfileKeyFamilies()) {
        if (family.initial) {
            EXPECT_EQ(TypeOf(*family.initial), family.type) << family.prefix;
        }
    }
    // The argument is the number that appears in the name, not a position in the family: Machine
    // starts at 1, yet Key(3) gives Machine3Rate and not Machine4Rate.
    EXPECT_EQ(ProfileKeyFamilyOf(KeyFamily::MachineRate).Key(3), "Machine3Rate");
    EXPECT_EQ(ProfileKeyFamilyOf(KeyFamily::StarLevel).Key(19), "StarLevel_19");
}

TEST(ProfileKeys, FirstRunWritesTheSevenStartingValues) {
    std::set<std::string> firstRun;
    // initialBy is a set of bits, so the test with & also keeps a key that has other bits set
    // besides kFirstRun.
    for (const ProfileKey& key : FixedProfileKeys())
        if (key.initialBy & kFirstRun) firstRun.insert(key.name);
    // Whole sets are compared, so an extra first-run key fails as well as a missing one; a new
    // starting value has to be added here too.
    EXPECT_EQ(firstRun, (std::set<std::string>{"Music", "Sound", "Grid", "Vibrate", "FirstOnApp", "NumberGun", "Money"}));
}

// Each test gets its own empty database. The fixture owns it while ProfileStore works on it, so
// the store is uninstalled in TearDown, which gtest runs before the fixture and its members are
// destroyed.
struct Assignment : ::testing::Test {
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    void SetUp() override { ProfileStore::Install(*profile); }
    void TearDown() override { ProfileStore::Uninstall(); }
};

// The catalogue sets the stored type, not the look of the text: StarIce=3 becomes a float and is
// dumped as 3.0, while 3a100 stays text. Bought= is accepted because a text may be empty; an
// integer key refuses the same form.
TEST_F(Assignment, WritesWithTheCataloguesType) {
    for (const char* text : {"Money=123", "Grade=3", "Machine2Damage=1.5", "StarIce=3", "NumberGun=3a100", "Bought=",
                             "Achi4=1"})
        EXPECT_EQ(ApplyAssignment(text), std::nullopt) << text;
    // The dump lists the keys in name order, not in the order they were assigned.
    EXPECT_EQ(ProfileToJson(*profile).dump(),
              R"({"Achi4":1,"Bought":"","Grade":3,"Machine2Damage":1.5,"Money":123,"NumberGun":"3a100","StarIce":3.0})");
}

// 99999999999 is all digits but does not fit 32 bits, so it is refused as no integer and not as
// out of range. A text without '=' or with nothing before it is no assignment at all; a
// well-formed one is then refused by its key or its value.
TEST_F(Assignment, RefusesUnknownKeysAndValuesOfTheWrongType) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (Case c : {Case{"Money=abc", "profile key 'Money' takes a value of type integer, not 'abc'"},
                   Case{"Money=1.5", "profile key 'Money' takes a value of type integer, not '1.5'"},
                   Case{"Money=", "profile key 'Money' takes a value of type integer, not ''"},
                   Case{"Money=99999999999", "profile key 'Money' takes a value of type integer, not '99999999999'"},
                   Case{"Machine1Rate=fast", "profile key 'Machine1Rate' takes a value of type float, not 'fast'"},
                   Case{"Machine1Rate=nan", "profile key 'Machine1Rate' takes a value of type float, not 'nan'"},
                   Case{"Gold=5", "'Gold' is not a profile key"},
                   Case{"Money", "'Money' is not a KEY=VALUE assignment"},
                   Case{"=5", "'=5' is not a KEY=VALUE assignment"}}) {
        std::optional<std::string> error = ApplyAssignment(c.text);
        // Stops the test if the assignment was accepted, since reading *error from an empty
        // optional is undefined.
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(*error, c.error);
    }
    EXPECT_TRUE(profile->entries().empty());
}

// Values of the right type that the key's meaning rules out, and text that would break every
// printout of the profile.
TEST_F(Assignment, RefusesValuesOutsideTheKeysRangeAndTextThatIsNotUtf8) {
    struct Case {
        std::string text;
        std::string error;
    };
    // StarIce is a float key, so 2147483648 passes as a number and fails only on the range 0 to 5.
    // 1e39 is above the largest float, about 3.4e38, and so fails on the type. \xC3 opens a
    // two-byte sequence that is never completed and \xFF never occurs in UTF-8; the messages show
    // the replacement character EF BF BD instead, which keeps them valid UTF-8 themselves.
    const Case cases[] = {
        {"StarIce=2147483648", "profile key 'StarIce' takes a value from 0 to 5, not '2147483648'"},
        {"StarLevel_3=4", "profile key 'StarLevel_3' takes a value from 0 to 3, not '4'"},
        {"Grade=-1", "profile key 'Grade' takes a value from 0 to 3, not '-1'"},
        {"Grid=3", "profile key 'Grid' takes a value from 0 to 2, not '3'"},
        {"Money=-5", "profile key 'Money' takes a value from 0 to 2147483647, not '-5'"},
        {"Cindergate_UserId=7", "profile key 'Cindergate_UserId' takes a value from 10000 to 49999, not '7'"},
        {"Money=99999999999", "profile key 'Money' takes a value of type integer, not '99999999999'"},
        {"Machine1Rate=1e39", "profile key 'Machine1Rate' takes a value of type float, not '1e39'"},
        {"Bought=1\xC3", "profile key 'Bought' takes a text in UTF-8, not '1\xEF\xBF\xBD'"},
        {"Bought\xFF=1", "'Bought\xEF\xBF\xBD' is not a profile key"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> error = ApplyAssignment(c.text);
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(*error, c.error);
    }
    EXPECT_TRUE(profile->entries().empty());
    // The limits themselves are allowed: 5 passes for StarIce and 2 for Grid, where 3 was refused
    // above.
    for (const char* edge : {"StarIce=5", "StarLevel_3=0", "Grid=2", "Money=2147483647", "Cindergate_UserId=49999"})
        EXPECT_EQ(ApplyAssignment(edge), std::nullopt) << edge;
}

TEST_F(Assignment, MistypedValuesAreReportedAndReadAsTheKeysDefault) {
    // Writing straight to the database skips the checks of ApplyAssignment. Money now holds text
    // and NumberGun an integer, each the opposite of its catalogue type, while Grade is as it
    // should be.
    profile->WriteString("Money", "lots");
    profile->WriteInt("NumberGun", 10000);
    profile->WriteInt("Grade", 2);
    profile->WriteString("SomePlatformEntry", "kept");  // not the game's: left alone
    std::string errors;
    int sink = Log::AddSink([&errors](const LogLine& line) { errors += line.text + "\n"; });
    // The echo is a global setting, so it is switched back on below for the tests that follow.
    Log::SetEchoToStderr(false);
    // Counts the removed entries, Money and NumberGun.
    EXPECT_EQ(DropMistypedValues(), 2);
    Log::SetEchoToStderr(true);
    Log::RemoveSink(sink);
    // 7 is the caller's own fallback; getting it back shows that no stored Money is left to read.
    EXPECT_EQ(ProfileStore::ReadInt("Money", 7), 7);
    EXPECT_FALSE(profile->HasKey("NumberGun"));
    EXPECT_EQ(ProfileStore::ReadInt("Grade"), 2);
    EXPECT_TRUE(profile->HasKey("SomePlatformEntry"));
    EXPECT_NE(errors.find("profile key 'Money' is of type text, not integer; it is removed and reads as its default"),
              std::string::npos)
        << errors;
}

}  // namespace
}  // namespace holdout
