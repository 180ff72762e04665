/*
 * Checks that the info pages are complete, and drives the quit dialog of the real main menu
 * through key and tap input. The fixture installs an empty profile, adds the headless front end
 * and tweens, and loads the menu scene. Taps look up visible objects by name and then let the
 * engine run briefly, so the result can be checked at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/scenes/GameMenuScene.h"
#include "app/scenes/InfoPages.h"
#include "platform/core/Assets.h"
#include "platform/core/EngineFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Screen.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputDriver.h"

namespace holdout {
namespace {

TEST(InfoPages, EveryTowerAndEnemyPageHasArtANameAndALine) {
    for (const auto* pages : {&TowerPages(), &EnemyPages()})
        for (const InfoPage& page : *pages) {
            // A page holds only the bare sprite name; the folder and the .svg ending are added
            // here.
            EXPECT_TRUE(std::filesystem::exists(AssetPath(std::string("sprites/") + page.sprite + ".svg"))) << page.sprite;
            EXPECT_STRNE(page.name, "") << page.sprite;
            EXPECT_STRNE(page.line, "") << page.sprite;
        }
}

// The real main menu, tapped through the headless front end.
struct MenuDialogs : testing::EngineFixture {
    std::unique_ptr<ProfileDatabase> db = ProfileDatabase::OpenInMemory();

    void SetUp() override {
        // The store has to be in place before the menu scene is loaded, and the scene has to be
        // registered before it can be loaded by name.
        ProfileStore::Install(*db);
        Screen::SetSize(1280, 720);
        AddHeadlessFrontEnd(engine);
        engine.AddSystem<TweenSystem>();
        engine.scenes().Register({"GameMenu", 0, BuildGameMenuScene});
        engine.scenes().LoadSceneNow("GameMenu");
        RunFor(0.1);
    }
    void TearDown() override { ProfileStore::Uninstall(); }

    EventSystem& events() { return *engine.GetSystem<EventSystem>(); }
    bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    void Tap(const char* name) {
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        // Click returns an empty string on success; any other text is printed with the failure. A
        // failed ASSERT leaves only this helper, and the test goes on.
        ASSERT_EQ(InputDriver(events()).Click(*target), "") << name;
        RunFor(0.1);
    }
};

TEST_F(MenuDialogs, TheBackKeyAsksBeforeQuittingAndBackKeepsTheGameOpen) {
    for (const char* dialog : {"panel_Setting", "panel_Reset", "Panel_Exit", "Panel_Warning", "panel_infor"})
        EXPECT_FALSE(Shown(dialog)) << dialog << " starts hidden";
    events().KeyDown(Key::Back);
    // The dialog gets time to finish popping in before its buttons are tapped.
    RunFor(0.6);
    ASSERT_TRUE(Shown("Panel_Exit"));
    EXPECT_EQ(ProfileStore::ReadInt("Admob"), 0);
    Tap("btn_QuitBack");
    EXPECT_FALSE(Shown("Panel_Exit"));
    EXPECT_EQ(ProfileStore::ReadInt("Admob"), 1);
    EXPECT_FALSE(engine.quitRequested());
    events().KeyDown(Key::Back);
    RunFor(0.6);
    Tap("btn_Quit");
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace holdout
