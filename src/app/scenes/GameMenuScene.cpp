#include "app/scenes/GameMenuScene.h"

#include "app/scenes/AchievementsPanel.h"
#include "app/scenes/GateCanvas.h"
#include "app/scenes/MenuDialogs.h"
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

// The title panel: the game's name on its ribbon and the start button, over the meadow.
void BuildTitle(Transform& canvas) {
    GameObject& panel = CreateUiObject("panel_Title", canvas);
    panel.GetComponent<RectTransform>()->Stretch();
    panel.AddComponent<Image>("world/grass");

    GameObject& ribbon = CreateUiObject("img_Ribbon", panel.transform(), {980, 230});
    ribbon.GetComponent<RectTransform>()->anchoredPosition = {0, 130};
    ribbon.AddComponent<Image>("ui/title_ribbon");
    GameObject& title = CreateUiObject("text_Title", ribbon.transform(), {900, 160});
    title.AddComponent<Label>("HOLDOUT", 120);

    GameObject& start = CreateUiObject("btn_Start", panel.transform(), {360, 120});
    start.GetComponent<RectTransform>()->anchoredPosition = {0, -150};
    start.AddComponent<Image>("ui/button_green");
    Button& button = start.AddComponent<Button>();
    GameObject& caption = CreateUiObject("Text", start.transform(), {360, 120});
    caption.AddComponent<Label>("PLAY", 60);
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
    BuildMenuDialogs(scene);
    BuildAchievementsPanel(scene);
    CreateGateCanvas(scene);
}

}  // namespace holdout
