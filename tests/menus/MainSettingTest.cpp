/*
 * Checks the settings panel: which switches it shows for the stored keys, what each press writes,
 * and how it handles music, vibration and the game clock. The fixture builds the panel with its
 * buttons, a reset dialog and a grid overlay, either for the menu (scene number 0) or for a level.
 * Tests write the keys after Build and before Open, because the switches are set from the store
 * when the panel opens. To open it again with other values, they hide it first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "menus/MainSetting.h"
#include "menus/SettingsFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "profile/DataManager.h"
#include "scenekit/Accessibility.h"

namespace holdout {
namespace {

// The settings panel with every switch, a reset dialog and a grid overlay, in a menu or a level.
struct Settings : testing::SettingsFixture {
    GameObject *panel = nullptr, *box = nullptr, *reset = nullptr, *grid = nullptr;
    MainSetting* setting = nullptr;
    std::map<std::string, Button*> buttons;

    void Build(int scenesValue) {
        AddGameManager(scenesValue);
        panel = &AddHidden("panel_Setting");
        box = &scene->CreateObject("panel_Button", &panel->transform());
        reset = &AddHidden("panel_Reset");
        grid = &AddHidden("GridMap");
        setting = &panel->AddComponent<MainSetting>();
        // Fields and names are paired by position, so both arrays must keep the same order.
        // Vibrate is listed with Off before On in both of them.
        Ref<Button>* fields[] = {&setting->btn_MusicOn,   &setting->btn_MusicOff,   &setting->btn_SoundOn, &setting->btn_SoundOff,
                                 &setting->btn_Back,      &setting->btn_Reset,      &setting->btn_VibrateOff,
                                 &setting->btn_VibrateOn, &setting->btn_GridOn,     &setting->btn_GridOff,
                                 &setting->btn_AlwayOn,   &setting->btn_AlwayOff,   &setting->btn_ShapeMarkersOn,
                                 &setting->btn_ShapeMarkersOff, &setting->btn_LargeTextOn, &setting->btn_LargeTextOff,
                                 &setting->btn_ReduceMotionOn,  &setting->btn_ReduceMotionOff};
        const char* names[] = {"MusicOn",   "MusicOff", "SoundOn", "SoundOff", "Back",    "Reset",
                               "VibrateOff", "VibrateOn", "GridOn", "GridOff",  "AlwayOn", "AlwayOff",
                               "ShapeMarkersOn", "ShapeMarkersOff", "LargeTextOn", "LargeTextOff",
                               "ReduceMotionOn", "ReduceMotionOff"};
        // One assignment puts the same button into the component's field and into the map, so a
        // press through the map is a press on the wired button.
        for (std::size_t i = 0; i < std::size(names); ++i) *fields[i] = buttons[names[i]] = &AddButton(names[i], *box);
        setting->panel_Setting = panel;
        setting->panel_Reset = reset;
        setting->panel_Button = box;
        setting->GridMap = grid;
    }
    void Open() {
        panel->SetActive(true);
        Frame();
    }
    // Using at() makes a misspelt name throw instead of adding a null button to the map.
    bool Shown(const char* button) { return buttons.at(button)->gameObject().activeSelf(); }
    // The three accessibility keys have no parameters of their own: shape markers follow music,
    // large text follows vibrate and reduced motion follows sound.
    void SetSettings(int music, int sound, int grid, int vibrate) {
        ProfileStore::WriteInt("Music", music);
        ProfileStore::WriteInt("Sound", sound);
        ProfileStore::WriteInt("Grid", grid);
        ProfileStore::WriteInt("Vibrate", vibrate);
        ProfileStore::WriteInt(kShapeMarkersKey, music);
        ProfileStore::WriteInt(kLargeTextKey, vibrate);
        ProfileStore::WriteInt(kReduceMotionKey, sound);
    }
};

TEST_F(Settings, OpeningShowsEachSwitchByItsKey) {
    struct Case {
        int grid;
        bool gridOn, alwayOn;
    };
    // Grid 7 is no mode: both grid switches stay as the scene left them (shown).
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {7, true, true}};
    Build(0);
    for (const Case& c : cases) {
        panel->SetActive(false);
        // Both grid switches are shown again before every case. Modes 0 to 2 then have to hide
        // what does not belong to them, and mode 7 has a known state to leave untouched.
        buttons["GridOn"]->gameObject().SetActive(true);
        buttons["AlwayOn"]->gameObject().SetActive(true);
        // Music is on only for Grid 1 and vibrate only for Grid 2, so the checks below see each of
        // these switches both shown and hidden.
        SetSettings(c.grid == 1, 0, c.grid, c.grid == 2);
        Open();
        EXPECT_EQ(Shown("GridOn"), c.gridOn) << "Grid " << c.grid;
        EXPECT_EQ(Shown("AlwayOn"), c.alwayOn) << "Grid " << c.grid;
        EXPECT_EQ(Shown("MusicOn"), c.grid == 1) << "Grid " << c.grid;
        EXPECT_FALSE(Shown("SoundOn"));
        EXPECT_EQ(Shown("VibrateOn"), c.grid == 2) << "Grid " << c.grid;
        EXPECT_EQ(Shown("ShapeMarkersOn"), c.grid == 1) << "Grid " << c.grid;
        EXPECT_EQ(Shown("LargeTextOn"), c.grid == 2) << "Grid " << c.grid;
        EXPECT_FALSE(Shown("ReduceMotionOn"));
    }
}

TEST_F(Settings, EachPressWritesItsKeyAndShowsTheMatchingButtons) {
    struct Case {
        const char* press;
        const char* key;
        int before, after;
        // Only the buttons named here are checked after the press.
        std::map<std::string, bool> shown;
        bool gridMap;
    };
    // A button named On is the one shown while its setting is on, so pressing it switches the
    // setting off: MusicOn takes Music from 1 to 0. Grid holds three modes in one key. GridOff
    // pressed at 2 writes 1, which shows GridOn and hides both AlwayOn and the overlay.
    const Case cases[] = {
        {"MusicOn", "Music", 1, 0, {{"MusicOn", false}}, false},
        {"MusicOff", "Music", 0, 1, {{"MusicOn", true}}, false},
        {"SoundOn", "Sound", 1, 0, {{"SoundOn", false}}, false},
        {"SoundOff", "Sound", 0, 1, {{"SoundOn", true}}, false},
        {"VibrateOn", "Vibrate", 1, 0, {{"VibrateOn", false}}, false},
        {"VibrateOff", "Vibrate", 0, 1, {{"VibrateOn", true}}, false},
        {"GridOn", "Grid", 1, 0, {{"GridOn", false}, {"AlwayOn", false}}, false},
        {"GridOff", "Grid", 2, 1, {{"GridOn", true}, {"AlwayOn", false}}, false},
        {"AlwayOn", "Grid", 2, 0, {{"GridOn", false}, {"AlwayOn", false}}, false},  // never back to 1
        {"AlwayOff", "Grid", 1, 2, {{"GridOn", false}, {"AlwayOn", true}}, true},
        {"ShapeMarkersOff", "ShapeMarkers", 0, 1, {{"ShapeMarkersOn", true}}, false},
        {"ShapeMarkersOn", "ShapeMarkers", 1, 0, {{"ShapeMarkersOn", false}}, false},
        {"LargeTextOff", "LargeText", 0, 1, {{"LargeTextOn", true}}, false},
        {"LargeTextOn", "LargeText", 1, 0, {{"LargeTextOn", false}}, false},
        {"ReduceMotionOff", "ReduceMotion", 0, 1, {{"ReduceMotionOn", true}}, false},
        {"ReduceMotionOn", "ReduceMotion", 1, 0, {{"ReduceMotionOn", false}}, false},
    };
    Build(3);
    for (const Case& c : cases) {
        panel->SetActive(false);
        // The key is written while the panel is hidden, so opening it picks up the value the case
        // starts from.
        ProfileStore::WriteInt(c.key, c.before);
        // The overlay starts out matching the stored mode, so leaving mode 2 has to hide it and
        // entering mode 2 has to show it.
        grid->SetActive(c.before == 2);
        Open();
        buttons.at(c.press)->Press();
        EXPECT_EQ(ProfileStore::ReadInt(c.key), c.after) << c.press;
        for (const auto& [button, shown] : c.shown) EXPECT_EQ(Shown(button.c_str()), shown) << c.press << ": " << button;
        if (std::string(c.key) == "Grid") {
            EXPECT_EQ(grid->activeSelf(), c.gridMap) << c.press;
        }
        if (std::string(c.key) == "LargeText") {
            // The scale is shared by all labels, not kept per label. The LargeTextOn row comes
            // second and brings it back to 1.
            EXPECT_EQ(Label::textScale, c.after == 1 ? kLargeTextScale : 1.0f) << "every label at once: " << c.press;
        }
    }
    // The count covers all the presses above; only the VibrateOff row, going from 0 to 1, may add
    // to it.
    EXPECT_EQ(device->vibrations(), 1) << "switching vibration on vibrates once";
}

// The scene's number: 0 the main menu, otherwise a level.
struct SettingsMusic : Settings, ::testing::WithParamInterface<int> {};

TEST_P(SettingsMusic, MusicOnPlaysTheMenuTuneInTheMenuAndTheLevelTuneInALevel) {
    Build(GetParam());
    // Music starts switched off, so the first press has to start the tune and the second has to
    // stop it.
    SetSettings(0, 1, 1, 1);
    Open();
    buttons["MusicOff"]->Press();
    EXPECT_EQ(sounds->musicSource->clip(), GetParam() == 0 ? mapMusic : levelMusic);
    EXPECT_TRUE(sounds->musicSource->isPlaying());
    buttons["MusicOn"]->Press();
    EXPECT_FALSE(sounds->musicSource->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(MenuAndLevel, SettingsMusic, ::testing::Values(0, 5));

TEST_F(Settings, TheLevelStandsStillBehindTheOpenPanelAndResumesAtNormalSpeed) {
    Build(2);
    // Starting at double speed shows that opening sets the scale to 1, and that closing goes to 1
    // too instead of bringing back the 2.
    engine.clock().SetTimeScale(2);
    Open();
    EXPECT_EQ(Time::timeScale(), 1) << "normal speed while the box pops in";
    RunFor(0.6);
    EXPECT_EQ(Time::timeScale(), 0);
    float frozen = Time::time();
    // The engine keeps stepping frames for a second while game time gains nothing, so exact
    // equality is right here.
    RunFor(1);
    EXPECT_EQ(Time::time(), frozen);
    buttons["Back"]->Press();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(db->hasUnsavedWrites()) << "closing flushes";
}

TEST_F(Settings, ClosedOrLeftForTheResetDialogBeforeThePopInEndsTheLevelKeepsRunning) {
    Build(2);
    // Either button is pressed one frame after opening, while the box is still popping in. The
    // following second runs past the moment the level would have been frozen, so a pending freeze
    // must have been dropped. Reset has to come last, because the two checks after the loop look
    // at the state it leaves.
    for (const char* press : {"Back", "Reset"}) {
        panel->SetActive(false);
        Open();
        buttons[press]->Press();
        RunFor(1);
        EXPECT_EQ(Time::timeScale(), 1) << press;
    }
    EXPECT_TRUE(reset->activeSelf());
    EXPECT_TRUE(panel->activeSelf()) << "the reset dialog opens over the panel";
}

TEST_F(Settings, TheMenuClockIsLeftAlone) {
    Build(0);
    // Opening sets the scale to 1 and later 0 in a level; in the menu a scale of 2 has to survive
    // both moments.
    engine.clock().SetTimeScale(2);
    Open();
    RunFor(1);
    EXPECT_EQ(Time::timeScale(), 2);
}

TEST_F(Settings, TheFirstVisitSwitchesEverythingOn) {
    DataManager& data = scene->CreateObject("DataManager").AddComponent<DataManager>();
    // The panel treats the visit as the first one while this is 0, so the test stops here if that
    // does not hold.
    ASSERT_EQ(data.CheckTutorial(), 0);
    Build(0);
    // All switches are stored as off after Build, so a 1 read below was written by opening the
    // panel.
    SetSettings(0, 0, 0, 0);
    Open();
    for (const char* key : {"Music", "Sound", "Grid", "Vibrate"}) EXPECT_EQ(ProfileStore::ReadInt(key), 1) << key;
    for (const char* on : {"MusicOn", "SoundOn", "GridOn", "VibrateOn"}) EXPECT_TRUE(Shown(on)) << on;
}

}  // namespace
}  // namespace holdout
