/*
 * Checks that the static ProfileStore calls act on the profile installed last, and on a substitute
 * in memory once that one is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

TEST(ProfileStore, GameCallsReachTheInstalledProfileUntilItCloses) {
    auto first = ProfileDatabase::OpenInMemory();
    auto second = ProfileDatabase::OpenInMemory();
    // The test keeps ownership of what it installs, which is why second can be destroyed below
    // while it is installed.
    ProfileStore::Install(*first);
    ProfileStore::WriteInt("Money", 500);
    ProfileStore::WriteFloat("Machine1Rate", 0.5f);
    ProfileStore::WriteString("NumberGun", "10000");
    EXPECT_EQ(first->ReadInt("Money"), 500);
    EXPECT_EQ(ProfileStore::ReadFloat("Machine1Rate"), 0.5f);
    EXPECT_EQ(ProfileStore::ReadString("NumberGun"), "10000");
    EXPECT_TRUE(ProfileStore::Flush());

    ProfileStore::Install(*second);
    EXPECT_FALSE(ProfileStore::HasKey("Money"));
    EXPECT_EQ(ProfileStore::ReadInt("AdsNumCount", 10), 10);

    second.reset();  // a closed profile must not stay installed
    EXPECT_FALSE(ProfileStore::HasCurrent());
    ProfileStore::WriteInt("Stray", 1);  // goes to the in-memory stand-in
    EXPECT_EQ(ProfileStore::ReadInt("Stray"), 1);
    // Closing second does not bring first back, although first is still open.
    EXPECT_FALSE(first->HasKey("Stray"));
    // The store is static, so what is left in it would be seen by later tests in the same process.
    ProfileStore::DeleteKey("Stray");
    ProfileStore::Uninstall();
}

}  // namespace
}  // namespace holdout
