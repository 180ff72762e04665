// A game out of sight may be ended without another word: when it goes to the background, every
// write so far is on the disk before it goes on.
#include <gtest/gtest.h>

#include <memory>

#include "app/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/device/AppFocus.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/FrontEnd.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

TEST(SaveWhenLeaving, GoingToTheBackgroundWaitsUntilTheProfileIsOnTheDisk) {
    testing::TempFolder dir;
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::Open(dir / "profile.db");
    ASSERT_TRUE(profile);
    ProfileStore::Install(*profile);
    {
        Engine engine;
        AddHeadlessFrontEnd(engine);
        AddGameSystems(engine);
        ProfileStore::WriteInt("Money", 1234);
        AppFocus::Report(true);
        EXPECT_FALSE(profile->hasUnsavedWrites());
        EXPECT_EQ(ProfileDatabase::Open(dir / "profile.db")->ReadInt("Money"), 1234);
        AppFocus::Report(false);
    }
    ProfileStore::Uninstall();
}

}  // namespace
}  // namespace holdout
