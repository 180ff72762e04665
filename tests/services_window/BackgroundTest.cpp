// A level in the real window goes to the background when the window is minimised: the level is
// paused, the sound stops and the profile is on disk; restored, the sound comes back and the level
// waits, paused, for the player. The virtual display has no window manager, so the test does the
// manager's part of a minimise: it hides the window and marks it so, as every desktop does.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "app/scenes/SceneCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/AppLifecycle.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/Window.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "WindowManagerState.h"
#include "support/TempFolder.h"

namespace holdout::testing {
namespace {

// Frames until `done`, or false after a couple of seconds of X round trips.
bool FramesUntil(Window& window, const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) {
        window.Frame(1.0 / 60);
        SDL_Delay(10);
    }
    return done();
}

bool Shown(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object && object->activeInHierarchy();
}

TEST(Background, MinimisedTheLevelPausesTheSoundStopsAndTheProfileIsSaved) {
    TempFolder dir;
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::Open(dir / "profile.db");
    ASSERT_TRUE(profile);
    ProfileStore::Install(*profile);
    ProfileStore::WriteInt("FirstOnApp", 1);
    ProfileStore::WriteInt("Music", 1);
    ProfileStore::Flush();
    {
        Engine engine;
        std::string error;
        std::unique_ptr<Window> window = Window::Open(engine, {}, error);
        ASSERT_TRUE(window) << error;
        AddGameSystems(engine);
        RegisterScenes(engine.scenes());
        ASSERT_TRUE(engine.scenes().LoadSceneNow(engine.scenes().Info(1)->name));
        for (int i = 0; i < 30; ++i) window->Frame(1.0 / 60);
        ASSERT_EQ(Time::timeScale(), 1.0f);
        ASSERT_FALSE(Shown("btn_play")) << "the level runs";
        auto* sound = dynamic_cast<MixerAudioBackend*>(&engine.GetSystem<AudioSystem>()->backend());
        ASSERT_TRUE(sound) << "the mixer on the dummy sound driver";
        ASSERT_GT(Mix_Playing(-1), 0) << "the level's music plays";
        ProfileStore::WriteInt("Money", 4321);  // not yet saved: the autosave waits five seconds

        SDL_MinimizeWindow(window->sdlWindow());
        ASSERT_TRUE(MarkHidden(window->sdlWindow(), true));
        ASSERT_TRUE(FramesUntil(*window, [] { return AppLifecycle::inBackground(); })) << "no minimise came";
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(Shown("btn_play")) << "the level shows its resume button";
        EXPECT_TRUE(sound->paused());
        EXPECT_EQ(Mix_Paused(-1), Mix_Playing(-1)) << "every voice holds";
        EXPECT_EQ(ProfileDatabase::Open(dir / "profile.db")->ReadInt("Money"), 4321) << "the profile is on disk";

        SDL_RestoreWindow(window->sdlWindow());
        ASSERT_TRUE(MarkHidden(window->sdlWindow(), false));
        ASSERT_TRUE(FramesUntil(*window, [] { return !AppLifecycle::inBackground(); })) << "no restore came";
        for (int i = 0; i < 30; ++i) window->Frame(1.0 / 60);
        EXPECT_FALSE(sound->paused());
        EXPECT_EQ(Mix_Paused(-1), 0);
        EXPECT_GT(Mix_Playing(-1), 0) << "the music plays on";
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the player resumes the level";
        EXPECT_TRUE(Shown("btn_play"));
    }
    ProfileStore::Uninstall();
}

}  // namespace
}  // namespace holdout::testing
