#include "app/scenes/MenuDialogs.h"

#include "app/scenes/DialogParts.h"
#include "app/scenes/InfoPanel.h"
#include "app/scenes/SettingsPanel.h"
#include "level/EscapeEvent.h"
#include "menus/Quitgame.h"
#include "menus/Warning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace holdout {
namespace {

void BuildMenuSettings(Scene& scene) {
    GameObject& settings = ui::DialogCanvas(scene, "panel_Setting", ui::DialogOrder::Settings);
    GameObject& reset = ui::DialogCanvas(scene, "panel_Reset", ui::DialogOrder::Reset);
    FillResetDialog(reset);
    FillSettingsPanel(settings, reset, nullptr);
}

void BuildMenuExit(Scene& scene) {
    GameObject& layer = ui::DialogCanvas(scene, "Panel_Exit", ui::DialogOrder::Exit);
    GameObject& box = ui::DialogBox("Panel_DialogQuit", layer, {560, 380}, "QUIT GAME");
    ui::DialogMessage("text_Question", box, "Leave the battlefield?\nThe zombies will wait for you.");
    Quitgame& quit = layer.AddComponent<Quitgame>();
    ui::DialogButtons buttons = ui::AddDialogButtons(box, "btn_Quit", "QUIT", "btn_QuitBack", "BACK");
    quit.Quit = buttons.act;
    quit.Back = buttons.safe;
    quit.Panel_DialogQuit = &box;
    quit.Panel_Quit = &layer;

    EscapeEvent& back = scene.CreateObject("BackKey").AddComponent<EscapeEvent>();
    back.leaveTheApplication = true;
    back.dialog_load = &layer;
}

void BuildMenuWarning(Scene& scene) {
    GameObject& layer = ui::DialogCanvas(scene, "Panel_Warning", ui::DialogOrder::Warning);
    GameObject& box = ui::DialogBox("Panel_DialogWarning", layer, {560, 380}, "WARNING");
    ui::DialogMessage("text_Warning", box, "");
    Warning& warning = layer.AddComponent<Warning>();
    ui::DialogButtons buttons = ui::AddDialogButtons(box, "btn_WarningOk", "OK", "btn_WarningBack", "BACK");
    warning.Reset = buttons.act;
    warning.Back = buttons.safe;
    warning.Panel_DialogWarning = &box;
    warning.Panel_Warning = &layer;
}

}  // namespace

void BuildMenuDialogs(Scene& scene) {
    BuildMenuSettings(scene);
    BuildMenuExit(scene);
    BuildMenuWarning(scene);
    BuildInfoPanel(scene);
}

}  // namespace holdout
