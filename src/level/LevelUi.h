#pragma once
// Small moves every level screen makes: show or hide a part, size it at once, pop a dialog in,
// and the sounds that go with pressing and leaving.

#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/core/ObjectRef.h"
#include "platform/tween/TweenHandle.h"

namespace holdout {

class Button;
class Component;
class GameObject;

// Runs `handler` on every click of the button while `owner` lives. The button is the owner's
// scene data `field`: a missing one is reported (once) and nothing is wired.
void OnClick(Component& owner, const Ref<Button>& button, std::string_view field, std::function<void()> handler);
void SetShown(GameObject* part, bool shown);
// Uniform scale at once, without animation.
void SetSize(GameObject* part, float size);
// Size 1.2 at once, then 1 over half a second of real time, so a paused level does not hold it.
TweenHandle PopIn(GameObject& box);

// Through the scene's sound manager; silent when the scene has none.
void PlayClickSound();
void StopMusic();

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
