/*
 * Checks the JSON text made from a profile: an empty one gives an empty object, and keys come out
 * sorted by name, not as written.
 */
#include <gtest/gtest.h>

#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileJson.h"

namespace holdout {
namespace {

TEST(ProfileJson, EveryKeyWithItsValueAsAJsonNumberOrString) {
    auto profile = ProfileDatabase::OpenInMemory();
    EXPECT_EQ(ProfileToJson(*profile).dump(), "{}");
    profile->WriteInt("Money", 123);
    profile->WriteInt("Debt", -5);
    // Must print as 0.1; the same float widened to a double would print as 0.10000000149011612.
    profile->WriteFloat("Machine1Rate", 0.1f);
    profile->WriteFloat("Machine1Damage", 1.0f);
    profile->WriteString("NumberGun", "10000");
    profile->WriteString("Quote", "say \"hi\"");
    EXPECT_EQ(ProfileToJson(*profile).dump(),
              R"({"Debt":-5,"Machine1Damage":1.0,"Machine1Rate":0.1,"Money":123,"NumberGun":"10000",)"
              R"("Quote":"say \"hi\""})");
}

}  // namespace
}  // namespace holdout
