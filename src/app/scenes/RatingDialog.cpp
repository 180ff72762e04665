/*
 * Shows the rating dialog in the active scene, building it on first use and finding it again by
 * its canvas name afterwards. Both buttons share one closing step, and Rate then passes the
 * request on to the services hub.
 */
#include "app/scenes/RatingDialog.h"

#include "app/scenes/DialogParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"
#include "store/AllServicesControls.h"

namespace holdout {
namespace {

constexpr const char* kCanvas = "RatingCanvas";

GameObject& BuildDialog(Scene& scene) {
    GameObject& canvas = ui::DialogCanvas(scene, kCanvas, ui::DialogOrder::Rating);
    GameObject& box = ui::DialogBox("panel_Rating", canvas, {560, 380}, "RATE HOLDOUT");
    ui::DialogMessage("text_Rating", box, "Enjoying the fight? Tell other survivors on the store page.");
    ui::DialogButtons buttons = ui::AddDialogButtons(box, "btn_RateNow", "RATE", "btn_RateLater", "LATER");
    // The handlers run long after this function has returned, so they hold the canvas through an
    // ObjectRef copied into the lambda, not through a reference to a local variable.
    ObjectRef layer(&canvas);
    auto close = [layer] {
        if (SoundManager* sounds = SoundManager::instance()) sounds->ButtonOnclick();
        SetShown(layer, false);
    };
    // The dialog closes before the hub is asked, so it goes away even when there is no hub and the
    // rate request is skipped.
    buttons.act->onClick.Add([close] {
        close();
        if (AllServicesControls* hub = AllServicesControls::Instance()) hub->RateClicked();
    });
    buttons.safe->onClick.Add(close);
    return canvas;
}

}  // namespace

bool ShowRatingDialog() {
    Scene* scene = Engine::Current().scenes().activeScene();
    if (!scene) return false;
    GameObject* dialog = nullptr;
    // The search covers the active scene only, so a dialog built in another scene is not reused
    // and the new scene gets one of its own.
    for (const auto& object : scene->objects())
        if (object->name() == kCanvas) dialog = object.get();
    if (!dialog) dialog = &BuildDialog(*scene);
    dialog->SetActive(true);
    return true;
}

}  // namespace holdout
