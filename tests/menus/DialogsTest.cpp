/*
 * Checks the reset, quit and warning dialogs by pressing their two buttons and looking at the
 * store, the engine and the panels afterwards. Each test builds a hidden dialog for one component
 * type, assigns that component's fields and only then opens it. The reset test also runs the
 * first-run code on a second, empty database to learn what a reset store must contain.
 */
#include <gtest/gtest.h>

#include "menus/SettingsFixture.h"
#include "menus/Quitgame.h"
#include "menus/ResetGame.h"
#include "menus/Warning.h"
#include "profile/ProfileSetup.h"

namespace holdout {
namespace {

// A dialog's two buttons inside its box, the dialog hidden until a test opens it.
struct Dialogs : testing::SettingsFixture {
    GameObject *dialog = nullptr, *box = nullptr, *parent = nullptr;
    Button *first = nullptr, *second = nullptr;

    template <class T>
    T& Build() {
        parent = &AddHidden("panel_Map");
        dialog = &AddHidden("Dialog");
        box = &scene->CreateObject("Box", &dialog->transform());
        first = &AddButton("First", *box);
        second = &AddButton("Second", *box);
        return dialog->AddComponent<T>();
    }
    void Open() {
        dialog->SetActive(true);
        Frame();
    }
};

// What a freshly installed game holds once the menu has started for the first time.
ProfileDatabase::Entries FreshInstall() {
    // The store is pointed at a temporary database, whose entries are copied out before it is
    // destroyed. No database is installed on return, so the caller must install its own again
    // before using the store.
    auto fresh = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*fresh);
    RunFirstRunBlock();
    WriteFirstVisitTowerStats();
    ProfileDatabase::Entries entries = fresh->entries();
    ProfileStore::Uninstall();
    return entries;
}

TEST_F(Dialogs, ResetReturnsEveryKeyToItsFirstRunValueAndOpensTheMenu) {
    ProfileDatabase::Entries fresh = FreshInstall();
    ProfileStore::Install(*db);
    ResetGame& reset = Build<ResetGame>();
    reset.Reset = first;
    reset.Back = second;
    reset.Panel_DialogReset = box;
    reset.Panel_Reset = dialog;
    RunFirstRunBlock();
    WriteFirstVisitTowerStats();
    // Int, float and string keys are all changed, since the whole store is compared later: one
    // value not put back, or one key left over, fails the test.
    ProfileStore::WriteInt("Money", 12345);
    ProfileStore::WriteInt("Gems", 70);
    ProfileStore::WriteInt("Music", 0);
    ProfileStore::WriteInt("Grid", 2);
    ProfileStore::WriteInt("CountLevelPass", 9);
    ProfileStore::WriteInt("StarLevel_4", 3);
    ProfileStore::WriteInt("Achi2", 1);
    ProfileStore::WriteInt("TutNum", 1);
    ProfileStore::WriteInt("Cindergate_UserId", 23456);
    ProfileStore::WriteFloat("Machine3Damage", 1.5f);
    ProfileStore::WriteFloat("StarLase", 2);
    ProfileStore::WriteString("NumberGun", "13a00");
    ProfileStore::WriteString("Bought", "13a");

    Open();
    second->Press();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 12345) << "Back keeps everything";
    Open();
    first->Press();
    // The store is compared straight after the press, before another frame runs; the scene change
    // is looked for one frame later.
    EXPECT_EQ(db->entries(), fresh);
    EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("Machine3Damage"), 1) << "towers must not come back without damage";
    EXPECT_FALSE(db->hasUnsavedWrites());
    EXPECT_FALSE(dialog->activeSelf());
    Frame();
    EXPECT_EQ(ActiveScene(), "GameMenu");
}

TEST_F(Dialogs, QuitEndsTheGameAndBackDismissesTheDialog) {
    Quitgame& quit = Build<Quitgame>();
    quit.Quit = first;
    quit.Back = second;
    quit.Panel_DialogQuit = box;
    quit.Panel_Quit = dialog;
    quit.parentPanel = parent;
    Open();
    EXPECT_EQ(ProfileStore::ReadInt("Admob"), 0);
    EXPECT_GT(box->transform().localScale().x, 1) << "the box pops in";
    second->Press();
    // Admob reads 0 while the dialog is open and 1 once Back has dismissed it.
    EXPECT_EQ(ProfileStore::ReadInt("Admob"), 1);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FALSE(engine.quitRequested());
    Open();
    first->Press();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(parent->activeSelf());
}

TEST_F(Dialogs, EitherWarningButtonClosesItAndShowsTheScreenUnderIt) {
    Warning& warning = Build<Warning>();
    warning.Reset = first;
    warning.Back = second;
    warning.Panel_DialogWarning = box;
    warning.Panel_Warning = dialog;
    warning.parentPanel = parent;
    for (Button* button : {first, second}) {
        // The first pass leaves the parent shown, so it is hidden again; otherwise the second
        // button would pass without doing anything.
        parent->SetActive(false);
        Open();
        button->Press();
        EXPECT_FALSE(dialog->activeSelf()) << button->gameObject().name();
        EXPECT_TRUE(parent->activeSelf()) << button->gameObject().name();
    }
}

}  // namespace
}  // namespace holdout
