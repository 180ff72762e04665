#include "app/scenes/GameMenuScene.h"

#include "app/scenes/GateCanvas.h"
#include "app/scenes/SceneSound.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

// The title panel: the game's name and the start button.
void BuildTitle(Transform& canvas) {
    GameObject& panel = CreateUiObject("panel_Title", canvas);
    panel.GetComponent<RectTransform>()->Stretch();
    GameObject& title = CreateUiObject("text_Title", panel.transform(), {900, 160});
    title.GetComponent<RectTransform>()->anchoredPosition = {0, 120};
    title.AddComponent<Label>("HOLDOUT", 120);

    GameObject& start = CreateUiObject("btn_Start", panel.transform(), {360, 110});
    start.GetComponent<RectTransform>()->anchoredPosition = {0, -140};
    start.AddComponent<Image>();
    Button& button = start.AddComponent<Button>();
    GameObject& caption = CreateUiObject("Text", start.transform(), {360, 110});
    caption.AddComponent<Label>("PLAY", 56);
    button.onClick.Add([&panel] {
        Log::Info("title: start pressed");
        panel.SetActive(false);
    });
}

}  // namespace

void BuildGameMenuScene(Scene& scene) {
    scene.CreateObject("GameManager");
    CreateSoundManager(scene);
    GameObject& canvas = CreateCanvas(scene, "Canvas");
    BuildTitle(canvas.transform());
    CreateGateCanvas(scene);
}

}  // namespace holdout
