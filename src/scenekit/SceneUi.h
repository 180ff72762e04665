#pragma once
// Small moves every screen of the menu and the levels makes: wire a button, show or hide a part,
// size it at once, pop a dialog in, the sounds that go with pressing and leaving, and the gate
// between scenes.

#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/core/ObjectRef.h"
#include "platform/core/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace holdout {

class Animator;
class Button;
class Component;
class GameObject;

// Runs `handler` on every click of the button while `owner` lives. The button is the owner's
// scene data `field`: a missing one is reported (once) and nothing is wired.
void OnClick(Component& owner, const Ref<Button>& button, std::string_view field, std::function<void()> handler);
// The same for a button the scene may leave out: wired when it is there, silently skipped else.
void OnClick(Component& owner, const Ref<Button>& button, std::function<void()> handler);
void SetShown(GameObject* part, bool shown);
void SetShown(const ObjectRef& part, bool shown);
void SetShown(const Ref<Button>& button, bool shown);
// Uniform scale at once, stopping any scale tween that runs on the part.
void SetSize(GameObject* part, float size);
void SetSize(const ObjectRef& part, float size);
// Size 1.2 at once, then 1 over half a second of real time, so a paused level does not hold it.
TweenHandle PopIn(GameObject& box);

// Through the scene's sound manager; silent when the scene has none.
void PlayClickSound();
void StopMusic();

// The animator of the persistent gate (NextSceneCanvas); null, with a warning, when there is none.
Animator* GateAnimator();

// The gate closes over this screen and `load` runs behind it: one second, the "In" trigger with
// the closing sound, one more second, the "Out" trigger (it opens over the next scene), `load`.
Routine GateTransition(std::function<void()> load);

template <class T>
GameObject* PartOf(const Ref<T>& ref) {
    T* target = ref.Get();
    if constexpr (std::is_same_v<T, GameObject>) {
        return target;
    } else {
        return target ? &target->gameObject() : nullptr;
    }
}

}  // namespace holdout
