/*
 * Builds an error screen that leaves by itself. BuildLevelLoadFailure logs the reason, makes a
 * camera and a canvas with the message box, and adds LevelLoadFailure to that canvas; its Start
 * then runs BackToMenu, which waits and loads the menu scene.
 */
#include "app/scenes/LevelLoadFailure.h"

#include "app/scenes/UiParts.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

// The delay is passed by value, so the waiting routine holds its own copy; changing secondsShown
// after Start has no effect.
Routine BackToMenu(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    Engine::Current().scenes().LoadScene("GameMenu");
}

}  // namespace

void LevelLoadFailure::Start() { StartRoutine(BackToMenu(secondsShown)); }

void BuildLevelLoadFailure(Scene& scene, const std::string& error) {
    Log::Error("level cannot be played: " + error);
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    GameObject& canvas = CreateCanvas(scene, "Canvas");
    GameObject& box = ui::Panel("panel_LevelError", canvas.transform(), {{0.5f, 0.5f}, {}, {900, 360}}, "ui/panel");
    ui::Text("Title", box.transform(), {{0.5f, 1}, {0, -70}, {800, 70}}, "THIS LEVEL CANNOT BE PLAYED", 42, ui::kDarkText);
    ui::Text("text_Error", box.transform(), {{0.5f, 0.5f}, {0, -10}, {800, 110}}, error, 26, ui::kDarkText);
    ui::Text("Hint", box.transform(), {{0.5f, 0}, {0, 60}, {800, 50}}, "Back to the menu...", 28, ui::kDarkText);
    canvas.AddComponent<LevelLoadFailure>();
}

}  // namespace holdout
