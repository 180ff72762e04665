/*
 * Builds the main menu's dialogs, each on its own canvas from ui::DialogCanvas with a DialogOrder
 * that ranks it among the others. For the confirm dialogs a controller component is added to the
 * canvas first, then ui::FillConfirmDialog receives it with the canvas and the names and captions
 * of the parts. BuildMenuDialogs makes the menu's set, while the resume dialog is built by a
 * separate call that returns its controller.
 */
#include "app/scenes/MenuDialogs.h"

#include "app/scenes/DialogParts.h"
#include "app/scenes/InfoPanel.h"
#include "app/scenes/SettingsPanel.h"
#include "level/EscapeEvent.h"
#include "menus/Quitgame.h"
#include "menus/ResumeLevel.h"
#include "menus/Warning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "resume/LevelResume.h"

namespace holdout {
namespace {

void BuildMenuSettings(Scene& scene) {
    GameObject& settings = ui::DialogCanvas(scene, "panel_Setting", ui::DialogOrder::Settings);
    GameObject& reset = ui::DialogCanvas(scene, "panel_Reset", ui::DialogOrder::Reset);
    FillResetDialog(reset);
    // Both canvases are created before either is filled, because the settings panel is handed the
    // reset dialog.
    FillSettingsPanel(settings, reset, nullptr);
}

void BuildMenuExit(Scene& scene) {
    GameObject& layer = ui::DialogCanvas(scene, "Panel_Exit", ui::DialogOrder::Exit);
    ui::FillConfirmDialog(layer.AddComponent<Quitgame>(), layer,
                          {"Panel_DialogQuit", "QUIT GAME", "text_Question", "Leave the battlefield?\nThe zombies will wait for you.",
                           "btn_Quit", "QUIT", "btn_QuitBack", "BACK"});

    // The back key handler lives on an object of its own, not on the exit canvas, which is hidden
    // until it is opened.
    EscapeEvent& back = scene.CreateObject("BackKey").AddComponent<EscapeEvent>();
    back.leaveTheApplication = true;
    back.dialog_load = &layer;
}

void BuildMenuWarning(Scene& scene) {
    GameObject& layer = ui::DialogCanvas(scene, "Panel_Warning", ui::DialogOrder::Warning);
    ui::FillConfirmDialog(layer.AddComponent<Warning>(), layer,
                          {"Panel_DialogWarning", "WARNING", "text_Warning", "", "btn_WarningOk", "OK", "btn_WarningBack", "BACK"});
}

}  // namespace

ResumeLevel& BuildResumeDialog(Scene& scene) {
    GameObject& layer = ui::DialogCanvas(scene, "Panel_Resume", ui::DialogOrder::Resume);
    ResumeLevel& dialog = layer.AddComponent<ResumeLevel>();
    // Here it is the refusal that throws something away, the kept level: it is the red button.
    ui::FillConfirmDialog(dialog, layer,
                          {"Panel_DialogResume", "WELCOME BACK", "text_ResumeQuestion", "", "btn_ResumeLevel", "RESUME", "btn_DropLevel", "NO",
                           ui::Discards::Back});
    // This must come after FillConfirmDialog, which makes the box and the label inside it. The
    // label is looked up by name and used at once, so the string has to stay equal to the one
    // passed in the call above.
    dialog.text_Question = dialog.box.Get()->transform().Find("text_ResumeQuestion")->gameObject().GetComponent<Label>();
    dialog.offer = &LevelResume::Instance();
    return dialog;
}

void BuildMenuDialogs(Scene& scene) {
    BuildMenuSettings(scene);
    BuildMenuExit(scene);
    BuildMenuWarning(scene);
    BuildInfoPanel(scene);
}

}  // namespace holdout
