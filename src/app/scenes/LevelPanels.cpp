/*
 * Builds a level's dialogs on one canvas sorted above the HUD: settings with its reset dialog, the
 * pause menu, victory and defeat. Each dialog gets a layer; the menu and the two result screens
 * also get a box and a component that is handed its buttons and panels. CreateLevelPanels sets the
 * order: settings come first because the menu needs them, and the result screens are pointed at
 * each other once both exist.
 */
#include "app/scenes/LevelPanels.h"

#include "app/scenes/DialogParts.h"
#include "app/scenes/ResultParts.h"
#include "app/scenes/SettingsPanel.h"
#include "app/scenes/UiParts.h"
#include "level/Control_PlayGame.h"
#include "level/GameOver.h"
#include "level/Menu_Ingame.h"
#include "level/Victory.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr int kOverHud = 10;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kDefeatStart = 760;  // the defeat screen slides down from above the screen
// The result screens' two columns, from the box's centre.
constexpr float kLeftColumn = -212;
constexpr float kRightColumn = 205;

// Both result screens use the same controller. When it cannot be loaded the reason is logged and
// null is returned, which the callers store as it is, so WinAnimator and LoseAnimator may be null.
Animator* ResultAnimator(GameObject& screen) {
    AnimatorControllerLibrary::Loaded loaded = AnimatorControllerLibrary::Shared().Get("ResultPanel");
    if (!loaded.controller) {
        Log::Error("result screens cannot animate: " + loaded.errors.front().Describe());
        return nullptr;
    }
    return &screen.AddComponent<Animator>(loaded.controller);
}

GameObject& CreateMenu(Transform& canvas, GameObject& settings) {
    GameObject& layer = ui::DialogLayer("panel_menu", canvas);
    GameObject& dialog = ui::DialogBox("panel_Dialog", layer, {520, 470}, "PAUSED");
    Menu_Ingame& menu = layer.AddComponent<Menu_Ingame>();
    // The four buttons stand 88 units apart (80, -8, -96, -184) and are 76 high, which leaves gaps
    // of 12; a fifth would need a taller box.
    menu.btn_Resume = &ui::CaptionButton("btn_Resume", dialog.transform(), {kCentre, {0, 80}, {320, 76}}, "ui/button_green", "RESUME");
    menu.btn_Replay = &ui::CaptionButton("btn_Replay", dialog.transform(), {kCentre, {0, -8}, {320, 76}}, "ui/button_blue", "REPLAY");
    menu.btn_Setting = &ui::CaptionButton("btn_Setting", dialog.transform(), {kCentre, {0, -96}, {320, 76}}, "ui/button_orange", "SETTINGS");
    menu.btn_Exit = &ui::CaptionButton("btn_Exit", dialog.transform(), {kCentre, {0, -184}, {320, 76}}, "ui/button_red", "EXIT");
    menu.panel_menu = &layer;
    menu.panel_Setting = &settings;
    menu.panel_Dialog = &dialog;
    return layer;
}

// The settings panel with its reset dialog over it; the grid switches show and hide `grid`.
GameObject& CreateSettings(Transform& canvas, GameObject* grid) {
    GameObject& settings = ui::DialogLayer("panel_Setting", canvas);
    // Both layers are made before either is filled, since the settings panel needs the reset
    // layer. The reset layer comes second on the canvas, to lie over the settings.
    GameObject& reset = ui::DialogLayer("panel_Reset", canvas);
    FillResetDialog(reset);
    FillSettingsPanel(settings, reset, grid);
    // Only the settings layer is handed back; the reset dialog is reached through the settings
    // panel, which was given it.
    return settings;
}

// Stars, score and coins on the left, the results by tower type on the right.
GameObject& CreateVictory(Transform& canvas, Control_PlayGame& controls) {
    GameObject& layer = ui::DialogLayer("panel_Victory", canvas);
    GameObject& image = ui::DialogBox("panel_Image", layer, {960, 500}, "VICTORY");
    Animator* animator = ResultAnimator(layer);  // before Victory: its enable must not clear the trigger
    Victory& victory = layer.AddComponent<Victory>();
    victory.WinAnimator = animator;
    victory.panel_Victory = &layer;
    victory.panel_Image = &image;
    // Read once, while the panel is built, so the grade must be stored before CreateLevelPanels
    // runs; a later change does not alter the stars.
    int grade = ProfileStore::ReadInt("Grade");  // the stars this win is worth
    // The stars stand 100 units apart around the left column, at -312, -212 and -112. A grade of 2
    // gives two filled stars and an empty one; zero or less leaves all three empty, and 3 or more
    // fills them all.
    for (int i = 0; i < 3; ++i)
        ui::Panel("Star" + std::to_string(i + 1), image.transform(), {kCentre, {kLeftColumn + (i - 1) * 100.0f, 110}, {88, 88}},
                  i < grade ? "icons/star" : "icons/star_empty");
    victory.score = &ui::Text("score", image.transform(), {kCentre, {kLeftColumn, 25}, {400, 56}}, "", 36, ui::kDarkText);
    ui::Panel("Coin", image.transform(), {kCentre, {kLeftColumn - 50, -45}, {56, 56}}, "icons/coin");
    victory.money = &ui::Text("money", image.transform(), {kCentre, {kLeftColumn + 40, -45}, {140, 56}}, "", 40, ui::kDarkText);
    ui::AddResultsTable(image, {kRightColumn, 20});
    victory.btn_Finish = &ui::CaptionButton("btn_Finish", image.transform(), {kCentre, {0, -168}, {280, 80}}, "ui/button_green", "CONTINUE");
    victory.playControls = &controls;
    return layer;
}

// What got through on the left, the results by tower type on the right, the hint under both.
GameObject& CreateGameOver(Transform& canvas, Control_PlayGame& controls) {
    GameObject& layer = ui::DialogLayer("panel_GameOver", canvas);
    // Moves the whole layer, not just the box, so everything on the defeat screen starts out of
    // view together. The victory layer stays where DialogLayer puts it.
    layer.GetComponent<RectTransform>()->anchoredPosition = {0, kDefeatStart};
    GameObject& image = ui::DialogBox("panel_Image", layer, {960, 560}, "DEFEAT");
    // Added before GameOver, in the same order as on the victory screen.
    Animator* animator = ResultAnimator(layer);
    GameOver& defeat = layer.AddComponent<GameOver>();
    defeat.LoseAnimator = animator;
    defeat.panel_GameOver = &layer;
    defeat.panel_Image = &image;
    // The white skull darkened to stand out on the light card.
    ui::Panel("Skull", image.transform(), {kCentre, {-180, 172}, {60, 60}}, "icons/skull", Color::Rgb(110, 86, 64));
    ui::Text("Message", image.transform(), {kCentre, {30, 172}, {400, 50}}, "The line did not hold.", 30, ui::kDarkText);
    // Takes two places: the recap goes in the left column, its hint in the middle below both
    // columns.
    ui::AddLeakRecap(image, {kLeftColumn, 50}, {0, -132});
    ui::AddResultsTable(image, {kRightColumn, 20});
    // At 128 units either side of the centre and 236 wide, the two buttons leave a gap of 20
    // between them.
    defeat.btn_Retry = &ui::CaptionButton("btn_Retry", image.transform(), {kCentre, {-128, -198}, {236, 80}}, "ui/button_green", "RETRY");
    defeat.btn_Finish = &ui::CaptionButton("btn_Finish", image.transform(), {kCentre, {128, -198}, {236, 80}}, "ui/button_red", "CONTINUE");
    defeat.playControls = &controls;
    return layer;
}

}  // namespace

// The play controls must already exist: both result screens keep a pointer to them. The grid is
// only passed on to the settings panel.
LevelPanels CreateLevelPanels(Scene& scene, Control_PlayGame& controls, GameObject* grid) {
    GameObject& canvas = CreateCanvas(scene, "Dialogs");
    canvas.GetComponent<Canvas>()->sortingOrder = kOverHud;
    LevelPanels panels;
    panels.panel_Setting = &CreateSettings(canvas.transform(), grid);
    panels.panel_menu = &CreateMenu(canvas.transform(), *panels.panel_Setting);
    panels.panel_Victory = &CreateVictory(canvas.transform(), controls);
    panels.panel_GameOver = &CreateGameOver(canvas.transform(), controls);
    // Each result screen learns of the other here, because neither could be given a panel that was
    // not yet built. This relies on CreateVictory and CreateGameOver having put their components
    // on the layers they return.
    panels.panel_Victory->GetComponent<Victory>()->panel_Defeat = panels.panel_GameOver;
    panels.panel_GameOver->GetComponent<GameOver>()->panel_victory = panels.panel_Victory;
    // The play controls and the pause menu share this one settings panel, so a change to it shows
    // from both.
    controls.panel_Setting = panels.panel_Setting;
    return panels;
}

}  // namespace holdout
