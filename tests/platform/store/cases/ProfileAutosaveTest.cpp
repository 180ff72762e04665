#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/ProfileAutosave.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// Writes when its object is destroyed, as a persistent counter keeper does at exit.
struct WritesOnDestroy : Component {
    void OnDestroy() override { ProfileStore::WriteInt("LastWords", 1); }
};

struct Autosave : ::testing::Test {
    testing::TempFolder dir;
    std::filesystem::path file = dir / "profile.db";
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::Open(file);
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();

    void SetUp() override {
        ProfileStore::Install(*profile);
        engine->AddSystem<ProfileAutosave>(2.0);
        engine->scenes().Register({"A", 0, {}});
        engine->scenes().Register({"B", 1, {}});
        engine->scenes().LoadSceneNow("A");
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) engine->Step(0.1);
    }
    bool OnDisk(const char* key) { return ProfileDatabase::Open(file)->HasKey(key); }
    // Whether the autosave handed `key` over: once the writer is done with what it has, the key
    // is on the disk, with nothing handed over by the wait itself.
    bool Saved(const char* key) {
        const auto flushes = profile->flushCount();
        profile->FlushAndWait();
        EXPECT_EQ(profile->flushCount(), flushes) << "the autosave left writes behind";
        return OnDisk(key);
    }
};

TEST_F(Autosave, SavesEveryFewSecondsOfRealTimeEvenWhenPaused) {
    engine->clock().SetTimeScale(0);
    Run(0.5);
    ProfileStore::WriteInt("Money", 1);
    Run(1.0);
    EXPECT_FALSE(OnDisk("Money"));
    Run(0.6);
    EXPECT_TRUE(Saved("Money"));
}

TEST_F(Autosave, SavesAtSceneChangeAndAtShutdown) {
    ProfileStore::WriteInt("BeforeLoad", 1);
    engine->scenes().LoadScene("B");
    engine->Step(0.1);
    EXPECT_TRUE(Saved("BeforeLoad"));

    ProfileStore::WriteInt("BeforeExit", 1);
    engine->scenes().persistentScene().CreateObject("Keeper").AddComponent<WritesOnDestroy>();
    engine.reset();
    EXPECT_TRUE(OnDisk("BeforeExit"));
    EXPECT_TRUE(OnDisk("LastWords"));
}

}  // namespace
}  // namespace holdout
