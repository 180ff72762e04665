/*
 * Gives the level tests a running engine with a fresh profile and small builders for the objects
 * they press and watch. SetUp installs the profile first, then adds tweens, registers both scenes
 * and loads "Level"; a derived SetUp must call it before creating anything. The builders put their
 * objects into the scene loaded there.
 */
#pragma once
// A level's flow parts on a stepped engine: in-memory profile, tweens, a "GameMenu" to go home
// to and a "Level" scene that counts how often it was built.

#include <memory>

#include "level/Control_PlayGame.h"
#include "level/NextSceneAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/core/EngineFixture.h"
#include "platform/services/MobileServices.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"

namespace holdout::testing {

struct LevelFlowFixture : EngineFixture {
    // GoogleTest makes a new fixture for each test, so nothing written to the profile carries over
    // to the next one.
    std::unique_ptr<ProfileDatabase> db = ProfileDatabase::OpenInMemory();
    int levelBuilds = 0;

    void SetUp() override {
        ProfileStore::Install(*db);
        engine.AddSystem<TweenSystem>();
        StandInServices::Shared().Clear();
        engine.scenes().Register({"GameMenu", 0, {}});
        engine.scenes().Register({"Level", 1, [this](Scene&) { ++levelBuilds; }});
        // This load already runs the build callback, so levelBuilds is 1 when a test body starts.
        engine.scenes().LoadSceneNow("Level");
        scene = engine.scenes().activeScene();
    }
    void TearDown() override { ProfileStore::Uninstall(); }

    Button& AddButton(const char* name) { return scene->CreateObject(name).AddComponent<Button>(); }
    bool Shown(const Button& b) const { return b.gameObject().activeSelf(); }
    bool Shown(const GameObject& o) const { return o.activeSelf(); }
    float Size(const Button& b) const { return b.gameObject().transform().localScale().x; }

    Control_PlayGame& AddControls() {
        Control_PlayGame& c = scene->CreateObject("Controls").AddComponent<Control_PlayGame>();
        c.btn_x2 = &AddButton("btn_x2");
        c.btn_x1 = &AddButton("btn_x1");
        c.btn_pause = &AddButton("btn_pause");
        c.btn_play = &AddButton("btn_play");
        c.btn_Setting = &AddButton("btn_Setting");
        GameObject& settings = scene->CreateObject("panel_Setting");
        settings.SetActive(false);
        c.panel_Setting = &settings;
        return c;
    }

    // The persistent gate with the game's own controller.
    Animator& AddGate() {
        GameObject& canvas = scene->CreateObject("NextSceneCanvas");
        GameObject& gate = scene->CreateObject("Gate", &canvas.transform());
        Animator& animator = gate.AddComponent<Animator>(AnimatorControllerLibrary::Shared().Get("Gate").controller);
        // Added last, once the child with its Animator is in place: the gate test expects
        // animconvert to be set, and nothing here assigns it.
        canvas.AddComponent<NextSceneAnimation>();
        return animator;
    }

    // Asks the engine each time, whereas `scene` is set only once in SetUp and does not follow
    // later loads.
    std::string ActiveScene() { return engine.scenes().activeScene()->name(); }
};

}  // namespace holdout::testing
