/*
 * Builds the settings box and the reset question out of ui parts. FillSettingsPanel puts a
 * MainSetting component on the layer, and AddSwitch writes each row's two buttons straight into
 * its fields; no click handler is attached here. The layer, the reset dialog and the grid overlay
 * are handed over through fields as well. FillResetDialog serves the other layer: it darkens that
 * layer's shade, then gives a new ResetGame to the shared confirm dialog builder.
 */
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
constexpr float kRowGap = 80;  // a finger apart on a phone
constexpr float kFirstRow = 160;
// The sound and grid switches on the left, the accessibility ones on the right.
constexpr float kLeftColumn = -235;
constexpr float kRightColumn = 235;

struct Switch {
    const char* name;     // the buttons are btn_<name>On and btn_<name>Off
    const char* caption;
    const char* icon;
};

// Row 0 sits at 160 and row 4 at 160 - 80 * 4 = -160. A row 5 would land at -240, the height of
// the Reset and Back buttons, so five rows are the limit.
float RowY(int row) { return kFirstRow - kRowGap * static_cast<float>(row); }

// One row: the caption, and the "On" button lying over its "Off" button.
void AddSwitch(GameObject& box, float column, int row, const Switch& s, Ref<Button>& on, Ref<Button>& off) {
    float y = RowY(row);
    Label& caption = ui::Text(std::string("text_") + s.name, box.transform(), {kCentre, {column - 55, y}, {320, 60}}, s.caption, 28, ui::kDarkText);
    caption.alignment = TextAlign::MiddleLeft;
    Place place{kCentre, {column + 165, y}, {110, 64}};
    // The off button is made first so that the on button lies over it. Both share `place` and the
    // icon; the backdrop, grey or green, tells them apart, and hiding the on button uncovers the
    // off one.
    off = &ui::IconButton(std::string("btn_") + s.name + "Off", box.transform(), place, s.icon, "ui/button_grey");
    on = &ui::IconButton(std::string("btn_") + s.name + "On", box.transform(), place, s.icon, "ui/button_green");
}

}  // namespace

void FillSettingsPanel(GameObject& layer, GameObject& resetDialog, GameObject* gridMap) {
    GameObject& box = ui::DialogBox("panel_Button", layer, {1060, 600}, "SETTINGS");
    MainSetting& setting = layer.AddComponent<MainSetting>();
    AddSwitch(box, kLeftColumn, 0, {"Music", "MUSIC", "music"}, setting.btn_MusicOn, setting.btn_MusicOff);
    AddSwitch(box, kLeftColumn, 1, {"Sound", "SOUND", "sound"}, setting.btn_SoundOn, setting.btn_SoundOff);
    AddSwitch(box, kLeftColumn, 2, {"Vibrate", "VIBRATION", "vibrate"}, setting.btn_VibrateOn, setting.btn_VibrateOff);
    AddSwitch(box, kLeftColumn, 3, {"Grid", "GRID WHILE BUILDING", "grid"}, setting.btn_GridOn, setting.btn_GridOff);
    AddSwitch(box, kLeftColumn, 4, {"Alway", "GRID ALWAYS", "grid"}, setting.btn_AlwayOn, setting.btn_AlwayOff);
    // The heading takes row 0 of the right column, so the switches under it start at row 1.
    ui::Text("text_Accessibility", box.transform(), {kCentre, {kRightColumn, RowY(0)}, {440, 60}}, "ACCESSIBILITY", 30, ui::kDarkText);
    AddSwitch(box, kRightColumn, 1, {"ShapeMarkers", "SHAPE MARKERS", "shapes"}, setting.btn_ShapeMarkersOn, setting.btn_ShapeMarkersOff);
    AddSwitch(box, kRightColumn, 2, {"LargeText", "LARGE TEXT", "text_size"}, setting.btn_LargeTextOn, setting.btn_LargeTextOff);
    AddSwitch(box, kRightColumn, 3, {"ReduceMotion", "REDUCED MOTION", "still"}, setting.btn_ReduceMotionOn, setting.btn_ReduceMotionOff);
    setting.btn_Reset = &ui::CaptionButton("btn_Reset", box.transform(), {kCentre, {-135, -240}, {230, 76}}, "ui/button_red", "RESET");
    setting.btn_Back = &ui::CaptionButton("btn_Back", box.transform(), {kCentre, {135, -240}, {230, 76}}, "ui/button_green", "BACK");
    // panel_Setting is the whole layer, panel_Button just the box inside it. GridMap stays null in
    // the menu, which has no grid.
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
