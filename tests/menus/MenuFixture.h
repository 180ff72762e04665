#pragma once
// The real "GameMenu" scene on a stepped headless engine: in-memory profile, tweens, the silent
// sound device that remembers what it played, and a "Level1" that counts its builds.

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/GameMenuScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Screen.h"
#include "platform/services/MobileServices.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/Label.h"

namespace holdout::testing {

struct MenuFixture : ::testing::Test {
    std::unique_ptr<ProfileDatabase> db = ProfileDatabase::OpenInMemory();
    Engine engine;
    NullAudioBackend* audio = nullptr;
    int levelBuilds = 0;

    void SetUp() override {
        ProfileStore::Install(*db);
        StandInServices::Shared().Clear();
        Screen::SetSize(1280, 720);
        AddHeadlessFrontEnd(engine);
        auto backend = std::make_unique<NullAudioBackend>();
        audio = backend.get();
        engine.AddSystem<AudioSystem>(std::move(backend));
        engine.AddSystem<TweenSystem>();
        engine.scenes().Register({"GameMenu", 0, BuildGameMenuScene});
        engine.scenes().Register({"Level1", 1, [this](Scene&) { ++levelBuilds; }});
    }
    void TearDown() override { ProfileStore::Uninstall(); }

    void Open() { engine.scenes().LoadSceneNow("GameMenu"); }
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step(1.0 / 60);
    }
    // Opens the menu and shows one of its hidden screens at once, the title gone.
    void Show(const char* screen) {
        Open();
        RunFor(0.1);
        Find("panel_Title").SetActive(false);
        Find(screen, true).SetActive(true);
        RunFor(0.6);  // pop-ins done
    }

    // The object of that name or path suffix, hidden ones too when asked.
    GameObject& Find(const std::string& name, bool evenHidden = false) {
        GameObject* found = GameObject::Find(name);
        if (!found && evenHidden)
            for (const auto& o : engine.scenes().activeScene()->objects())
                if (o->name() == name) found = o.get();
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }
    std::string Text(const std::string& name) { return Find(name).GetComponent<Label>()->text; }
    void Click(const std::string& name) {
        ASSERT_EQ(InputDriver(*engine.GetSystem<EventSystem>()).Click(Find(name)), "") << name;
        RunFor(0.05);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const NullAudioBackend::Played& p : audio->played()) clips.push_back(p.clip);
        return clips;
    }
    static bool Logged(const std::string& part) {
        for (const LogLine& line : Log::Recent(50))
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace holdout::testing
