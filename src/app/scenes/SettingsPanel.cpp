#include "app/scenes/SettingsPanel.h"

#include <string>

#include "app/scenes/DialogParts.h"
#include "app/scenes/UiParts.h"
#include "menus/MainSetting.h"
#include "menus/ResetGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kRowGap = 74;
constexpr float kFirstRow = 150;

struct Switch {
    const char* name;     // the buttons are btn_<name>On and btn_<name>Off
    const char* caption;
    const char* icon;
};

// One row: the caption, and the "On" button lying over its "Off" button.
void AddSwitch(GameObject& box, int row, const Switch& s, Ref<Button>& on, Ref<Button>& off) {
    float y = kFirstRow - kRowGap * static_cast<float>(row);
    Label& caption = ui::Text(std::string("text_") + s.name, box.transform(), {kCentre, {-60, y}, {440, 60}}, s.caption, 30, ui::kDarkText);
    caption.alignment = TextAlign::MiddleLeft;
    Place place{kCentre, {215, y}, {110, 64}};
    off = &ui::IconButton(std::string("btn_") + s.name + "Off", box.transform(), place, s.icon, "ui/button_grey");
    on = &ui::IconButton(std::string("btn_") + s.name + "On", box.transform(), place, s.icon, "ui/button_green");
}

}  // namespace

void FillSettingsPanel(GameObject& layer, GameObject& resetDialog, GameObject* gridMap) {
    GameObject& box = ui::DialogBox("panel_Button", layer, {700, 600}, "SETTINGS");
    MainSetting& setting = layer.AddComponent<MainSetting>();
    AddSwitch(box, 0, {"Music", "MUSIC", "music"}, setting.btn_MusicOn, setting.btn_MusicOff);
    AddSwitch(box, 1, {"Sound", "SOUND", "sound"}, setting.btn_SoundOn, setting.btn_SoundOff);
    AddSwitch(box, 2, {"Vibrate", "VIBRATION", "vibrate"}, setting.btn_VibrateOn, setting.btn_VibrateOff);
    AddSwitch(box, 3, {"Grid", "GRID WHILE BUILDING", "grid"}, setting.btn_GridOn, setting.btn_GridOff);
    AddSwitch(box, 4, {"Alway", "GRID ALWAYS", "grid"}, setting.btn_AlwayOn, setting.btn_AlwayOff);
    setting.btn_Reset = &ui::CaptionButton("btn_Reset", box.transform(), {kCentre, {-135, -225}, {230, 76}}, "ui/button_red", "RESET");
    setting.btn_Back = &ui::CaptionButton("btn_Back", box.transform(), {kCentre, {135, -225}, {230, 76}}, "ui/button_green", "BACK");
    setting.panel_Setting = &layer;
    setting.panel_Reset = &resetDialog;
    setting.panel_Button = &box;
    setting.GridMap = gridMap;
}

void FillResetDialog(GameObject& layer) {
    // It opens over the settings box, which is larger: nothing of it may show around the dialog.
    if (Transform* shade = layer.transform().Find("Shade"))
        if (Image* dim = shade->gameObject().GetComponent<Image>()) dim->color = Color::Rgb(10, 12, 20, 235);
    ui::FillConfirmDialog(layer.AddComponent<ResetGame>(), layer,
                          {"Panel_DialogReset", "RESET GAME", "text_Question",
                           "Start over from the first level?\nStars, coins, gems, towers and upgrades will all be lost.",
                           "btn_ResetYes", "RESET", "btn_ResetNo", "BACK"});
}

}  // namespace holdout
