/*
 * Builds the pair of doors that closes over the screen between scenes, unless a gate is already
 * running. The doors start apart, an Animator is put on their shared parent when its controller
 * loads, and NextSceneAnimation goes on the canvas last, once everything below it exists.
 */
#include "app/scenes/GateCanvas.h"

#include "app/scenes/UiParts.h"
#include "level/NextSceneAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

constexpr int kAboveEverything = 1000;
// A door is 980 wide, so at 1440 its inner edge is 1440 - 490 = 950 from the middle.
constexpr float kOpen = 1440;  // the doors' x offset while open: off screen on either side

void AddDoor(const char* name, GameObject& gate, float x) {
    ui::Panel(name, gate.transform(), {{0.5f, 0.5f}, {x, 0}, {980, 900}}, "world/gate");
}

}  // namespace

void CreateGateCanvas(Scene& scene) {
    if (NextSceneAnimation::Instance()) return;  // the running gate stays
    GameObject& canvas = CreateCanvas(scene, "NextSceneCanvas");
    canvas.GetComponent<Canvas>()->sortingOrder = kAboveEverything;
    GameObject& gate = CreateUiObject("Gate", canvas.transform());
    gate.GetComponent<RectTransform>()->Stretch();
    AddDoor("Left", gate, -kOpen);
    AddDoor("Right", gate, kOpen);
    AnimatorControllerLibrary::Loaded loaded = AnimatorControllerLibrary::Shared().Get("Gate");
    if (loaded.controller) {
        gate.AddComponent<Animator>(loaded.controller);
    } else {
        // Relies on a failed load carrying at least one error. The gate is still built, with its
        // doors left at -1440 and 1440.
        Log::Error("the gate cannot animate: " + loaded.errors.front().Describe());
    }
    canvas.AddComponent<NextSceneAnimation>();
}

}  // namespace holdout
