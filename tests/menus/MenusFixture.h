/*
 * Gives menu component tests an engine whose scene already holds a sound manager; the base set-up
 * runs first because that object is created in its scene.
 */
#pragma once
// Menu components on a stepped engine with an in-memory profile, tweens and the sound manager.

#include <memory>

#include "platform/core/EngineFixture.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "scenekit/SoundManager.h"

namespace holdout::testing {

struct MenusFixture : EngineFixture {
    // The installed store works on this database, so TearDown uninstalls it before the member is
    // destroyed.
    std::unique_ptr<ProfileDatabase> db = ProfileDatabase::OpenInMemory();

    void SetUp() override {
        EngineFixture::SetUp();
        ProfileStore::Install(*db);
        engine.AddSystem<TweenSystem>();
        scene->CreateObject("SoundManager").AddComponent<SoundManager>();
    }
    void TearDown() override { ProfileStore::Uninstall(); }

    Button& AddButton(const char* name, Transform* parent = nullptr) {
        return scene->CreateObject(name, parent).AddComponent<Button>();
    }
};

}  // namespace holdout::testing
