#include "app/scenes/LevelPanels.h"

#include "app/scenes/UiParts.h"
#include "level/Control_PlayGame.h"
#include "level/GameOver.h"
#include "level/LevelSetting.h"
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

// A hidden full-screen layer with a shade; its dialog box goes in `box`.
GameObject& Layer(const char* name, Transform& canvas) {
    GameObject& layer = CreateUiObject(name, canvas);
    layer.GetComponent<RectTransform>()->Stretch();
    layer.SetActive(false);
    ui::Shade("Shade", layer.transform());
    return layer;
}

GameObject& Box(const char* name, GameObject& layer, Vec2 size, const char* title) {
    GameObject& box = ui::Panel(name, layer.transform(), {kCentre, {}, size}, "ui/panel");
    ui::Panel("Ribbon", box.transform(), {{0.5f, 1}, {0, -6}, {size.x * 0.8f, 92}}, "ui/title_ribbon");
    ui::Text("Title", box.transform(), {{0.5f, 1}, {0, -2}, {size.x * 0.8f, 70}}, title, 44);
    return box;
}

Animator* ResultAnimator(GameObject& screen) {
    AnimatorControllerLibrary::Loaded loaded = AnimatorControllerLibrary::Shared().Get("ResultPanel");
    if (!loaded.controller) {
        Log::Error("result screens cannot animate: " + loaded.errors.front().Describe());
        return nullptr;
    }
    return &screen.AddComponent<Animator>(loaded.controller);
}

GameObject& CreateMenu(Transform& canvas, GameObject& settings) {
    GameObject& layer = Layer("panel_menu", canvas);
    GameObject& dialog = Box("panel_Dialog", layer, {520, 470}, "PAUSED");
    Menu_Ingame& menu = layer.AddComponent<Menu_Ingame>();
    menu.btn_Resume = &ui::CaptionButton("btn_Resume", dialog.transform(), {kCentre, {0, 80}, {320, 76}}, "ui/button_green", "RESUME");
    menu.btn_Replay = &ui::CaptionButton("btn_Replay", dialog.transform(), {kCentre, {0, -8}, {320, 76}}, "ui/button_blue", "REPLAY");
    menu.btn_Setting = &ui::CaptionButton("btn_Setting", dialog.transform(), {kCentre, {0, -96}, {320, 76}}, "ui/button_orange", "SETTINGS");
    menu.btn_Exit = &ui::CaptionButton("btn_Exit", dialog.transform(), {kCentre, {0, -184}, {320, 76}}, "ui/button_red", "EXIT");
    menu.panel_menu = &layer;
    menu.panel_Setting = &settings;
    menu.panel_Dialog = &dialog;
    return layer;
}

// A switch: the "On" button lies over its "Off" button.
void AddSwitch(GameObject& box, float y, const std::string& name, Ref<Button>& on, Ref<Button>& off) {
    std::string icon = name == "Music" ? "music" : "sound";
    ui::Text(name, box.transform(), {kCentre, {-80, y}, {200, 60}}, name == "Music" ? "MUSIC" : "SOUND", 34, ui::kDarkText);
    off = &ui::IconButton("btn_" + name + "Off", box.transform(), {kCentre, {110, y}, {80, 80}}, icon, "ui/button_grey");
    on = &ui::IconButton("btn_" + name + "On", box.transform(), {kCentre, {110, y}, {80, 80}}, icon, "ui/button_green");
}

GameObject& CreateSettings(Transform& canvas) {
    GameObject& layer = Layer("panel_Setting", canvas);
    GameObject& box = Box("panel_Button", layer, {520, 420}, "SETTINGS");
    LevelSetting& setting = layer.AddComponent<LevelSetting>();
    AddSwitch(box, 60, "Music", setting.btn_MusicOn, setting.btn_MusicOff);
    AddSwitch(box, -50, "Sound", setting.btn_SoundOn, setting.btn_SoundOff);
    setting.btn_Back = &ui::CaptionButton("btn_Back", box.transform(), {kCentre, {0, -150}, {260, 72}}, "ui/button_blue", "BACK");
    setting.panel_Setting = &layer;
    setting.panel_Button = &box;
    return layer;
}

GameObject& CreateVictory(Transform& canvas, Control_PlayGame& controls) {
    GameObject& layer = Layer("panel_Victory", canvas);
    GameObject& image = Box("panel_Image", layer, {560, 470}, "VICTORY");
    Animator* animator = ResultAnimator(layer);  // before Victory: its enable must not clear the trigger
    Victory& victory = layer.AddComponent<Victory>();
    victory.WinAnimator = animator;
    victory.panel_Victory = &layer;
    victory.panel_Image = &image;
    int grade = ProfileStore::ReadInt("Grade");  // the stars this win is worth
    for (int i = 0; i < 3; ++i)
        ui::Panel("Star" + std::to_string(i + 1), image.transform(), {kCentre, {(i - 1) * 110.0f, 95}, {96, 96}},
                  i < grade ? "icons/star" : "icons/star_empty");
    victory.score = &ui::Text("score", image.transform(), {kCentre, {0, 10}, {480, 56}}, "", 38, ui::kDarkText);
    ui::Panel("Coin", image.transform(), {kCentre, {-50, -60}, {56, 56}}, "icons/coin");
    victory.money = &ui::Text("money", image.transform(), {kCentre, {40, -60}, {140, 56}}, "", 40, ui::kDarkText);
    victory.btn_Finish = &ui::CaptionButton("btn_Finish", image.transform(), {kCentre, {0, -160}, {280, 80}}, "ui/button_green", "CONTINUE");
    victory.playControls = &controls;
    return layer;
}

GameObject& CreateGameOver(Transform& canvas, Control_PlayGame& controls) {
    GameObject& layer = Layer("panel_GameOver", canvas);
    layer.GetComponent<RectTransform>()->anchoredPosition = {0, kDefeatStart};
    GameObject& image = Box("panel_Image", layer, {560, 420}, "DEFEAT");
    Animator* animator = ResultAnimator(layer);
    GameOver& defeat = layer.AddComponent<GameOver>();
    defeat.LoseAnimator = animator;
    defeat.panel_GameOver = &layer;
    defeat.panel_Image = &image;
    ui::Panel("Skull", image.transform(), {kCentre, {0, 60}, {120, 120}}, "icons/skull");
    ui::Text("Message", image.transform(), {kCentre, {0, -40}, {480, 50}}, "The line did not hold.", 32, ui::kDarkText);
    defeat.btn_Finish = &ui::CaptionButton("btn_Finish", image.transform(), {kCentre, {0, -130}, {280, 80}}, "ui/button_red", "CONTINUE");
    defeat.playControls = &controls;
    return layer;
}

}  // namespace

LevelPanels CreateLevelPanels(Scene& scene, Control_PlayGame& controls) {
    GameObject& canvas = CreateCanvas(scene, "Dialogs");
    canvas.GetComponent<Canvas>()->sortingOrder = kOverHud;
    LevelPanels panels;
    panels.panel_Setting = &CreateSettings(canvas.transform());
    panels.panel_menu = &CreateMenu(canvas.transform(), *panels.panel_Setting);
    panels.panel_Victory = &CreateVictory(canvas.transform(), controls);
    panels.panel_GameOver = &CreateGameOver(canvas.transform(), controls);
    panels.panel_Victory->GetComponent<Victory>()->panel_Defeat = panels.panel_GameOver;
    panels.panel_GameOver->GetComponent<GameOver>()->panel_victory = panels.panel_Victory;
    controls.panel_Setting = panels.panel_Setting;
    return panels;
}

}  // namespace holdout
