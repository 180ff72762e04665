#pragma once
// Small moves every menu screen makes: wire a button, show or hide a part, size it at once, and
// the sounds and the gate that go with pressing and leaving.

#include <functional>
#include <string_view>

#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"

namespace holdout {

class Animator;
class Button;
class Component;
class GameObject;

// Runs `handler` on every click of the button while `owner` lives. The button is the owner's
// scene data `field`: a missing one is reported (once) and nothing is wired.
void WireClick(Component& owner, const Ref<Button>& button, std::string_view field, std::function<void()> handler);
// The same for a button the scene may leave out: wired when it is there, silently skipped else.
void WireClick(Component& owner, const Ref<Button>& button, std::function<void()> handler);
void ShowPart(const ObjectRef& part, bool shown);
void ShowPart(const Ref<Button>& button, bool shown);
// Uniform scale at once, stopping any scale tween that runs on the part.
void SizePart(const ObjectRef& part, float size);

// Through the scene's sound manager; silent when the scene has none.
void MenuClickSound();
void StopMenuMusic();

// The animator of the persistent gate (NextSceneCanvas); null, with a warning, when there is none.
Animator* GateAnimator();

// The gate closes over this screen and `load` runs behind it: one second, the "In" trigger with
// the closing sound, one more second, the "Out" trigger (it opens over the next scene), `load`.
Routine GateTransition(std::function<void()> load);

}  // namespace holdout
