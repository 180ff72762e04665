/*
 * Tests how a profile gets its starting values, how a reset returns it to them and how DataManager
 * takes its counters from it. Each test runs on a fresh in-memory database installed as the
 * ProfileStore; the DataManager tests add an Engine with two scenes, so that loading the second
 * shows which instance survives. Values a DataManager should see have to be stored before its
 * scene is loaded, because it does not read them again later.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "profile/DataManager.h"
#include "profile/ProfileSetup.h"

namespace holdout {
namespace {

struct Profile : ::testing::Test {
    std::unique_ptr<ProfileDatabase> db = ProfileDatabase::OpenInMemory();
    void SetUp() override { ProfileStore::Install(*db); }
    void TearDown() override { ProfileStore::Uninstall(); }
};

TEST_F(Profile, FirstRunWritesStartingValuesOnce) {
    EXPECT_TRUE(RunFirstRunBlock());
    EXPECT_EQ(ProfileStore::ReadInt("Music"), 1);
    EXPECT_EQ(ProfileStore::ReadInt("Sound"), 1);
    EXPECT_EQ(ProfileStore::ReadInt("Grid"), 1);
    EXPECT_EQ(ProfileStore::ReadInt("Vibrate"), 1);
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 500);
    EXPECT_EQ(ProfileStore::ReadString("NumberGun"), "10000");
    // Gems is not a first-run value, so 0 is what an absent key reads as.
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 0);
    ProfileStore::WriteInt("Money", 20);
    // The result tells whether the block ran: true on the empty profile, false now, and Money
    // stays at 20 instead of going back to 500.
    EXPECT_FALSE(RunFirstRunBlock());
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 20) << "a second start keeps the player's coins";
}

TEST_F(Profile, ResetForgetsProgressAndStartsOver) {
    RunFirstRunBlock();
    WriteFirstVisitTowerStats();
    ProfileStore::WriteInt("CountLevelPass", 7);
    ProfileStore::WriteInt("StarLevel_3", 2);
    ProfileStore::WriteInt("Gems", 90);
    ProfileStore::WriteInt("Cindergate_UserId", 12345);
    ProfileStore::WriteString("NumberGun", "13a00");
    ResetProfile();
    // HasKey is asked because a read could not tell an absent key from a stored 0.
    for (const char* gone : {"CountLevelPass", "StarLevel_3", "Gems", "Cindergate_UserId", "TutNum"})
        EXPECT_FALSE(ProfileStore::HasKey(gone)) << gone;
    // The tower stats belong to the first visit and not to the first run, so the reset does not
    // write them again and the read gives 0.
    EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("Machine1Damage"), 0.0f);
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 500);
    EXPECT_EQ(ProfileStore::ReadString("NumberGun"), "10000");
    EXPECT_EQ(ProfileStore::ReadInt("FirstOnApp"), 1);
}

TEST_F(Profile, FirstVisitTowerStatsAreNeutral) {
    WriteFirstVisitTowerStats();
    EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("Machine10Damage"), 1.0f);
    EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("Machine7Rate"), 1.0f);
    EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("StarMission"), 0.0f);
    // An absent float reads as 0 too, so only this shows that StarMission was really written.
    EXPECT_TRUE(ProfileStore::HasKey("StarMission"));
}

// Both scenes create a DataManager of their own, so loading B after A brings a second one up
// against the first.
struct DataManagers : Profile {
    Engine engine;
    void SetUp() override {
        // The override replaces the base version, so without this call no store would be
        // installed.
        Profile::SetUp();
        engine.scenes().Register({"A", 0, [](Scene& s) { s.CreateObject("DataManager").AddComponent<DataManager>(); }});
        engine.scenes().Register({"B", 1, [](Scene& s) { s.CreateObject("DataManager").AddComponent<DataManager>(); }});
    }
};

TEST_F(DataManagers, FirstKeepsItsCountersAndTheSecondGoes) {
    ProfileStore::WriteInt("AdsNumCount", 3);
    engine.scenes().LoadSceneNow("A");
    DataManager* first = DataManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CheckTutorial(), 0);
    EXPECT_EQ(first->FreeAdNumber(), 3);
    // Starts at -1 so that the 1 expected below can only come from the callback.
    int announced = -1;
    auto id = DataManager::CheckTutorialUpdated.Add([&](int v) { announced = v; });
    first->AddCheckTutorial(1);
    // CheckTutorialUpdated is static and outlives this test, while the callback refers to a local
    // variable.
    DataManager::CheckTutorialUpdated.Remove(id);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ProfileStore::ReadInt("TutNum"), 1);

    ProfileStore::WriteInt("TutNum", 9);  // the kept instance does not reload
    engine.scenes().LoadSceneNow("B");
    engine.Step(0.1);
    // Scene B made its own DataManager, yet Instance still gives the first, whose counter is the 1
    // it was given and not the stored 9.
    EXPECT_EQ(DataManager::Instance(), first);
    EXPECT_EQ(first->CheckTutorial(), 1);
}

TEST_F(DataManagers, FreshProfileUsesTheSceneDefaults) {
    engine.scenes().LoadSceneNow("A");
    // With no AdsNumCount stored the counter starts at 10; the test above stored 3 and got 3.
    EXPECT_EQ(DataManager::Instance()->FreeAdNumber(), 10);
    EXPECT_EQ(DataManager::Instance()->CheckAds(), 0);
}

}  // namespace
}  // namespace holdout
