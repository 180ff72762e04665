/*
 * Shared helpers for buttons, visibility, size, sound and the gate drawn between scenes. Most look
 * their object up at the moment of use and pass over a missing one, so callers need not test
 * first.
 */
#include "scenekit/SceneUi.h"

#include "common/RequiredField.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "scenekit/SoundManager.h"

namespace holdout {

void OnClick(Component& owner, const Ref<Button>& button, std::string_view field, std::function<void()> handler) {
    if (Button* b = Require(owner, button, field)) b->onClick.Add(std::move(handler), Ref<Component>(owner));
}

void OnClick(Component& owner, const Ref<Button>& button, std::function<void()> handler) {
    if (Button* b = button.Get()) b->onClick.Add(std::move(handler), Ref<Component>(owner));
}

void SetShown(GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

void SetShown(const ObjectRef& part, bool shown) { SetShown(part.Get(), shown); }

void SetShown(const Ref<Button>& button, bool shown) { SetShown(PartOf(button), shown); }

void SetSize(GameObject* part, float size) {
    if (!part) return;
    // Ended first, because a tween still scaling the object would overwrite the size set here.
    Tweens::Kill(*part);
    part->transform().SetLocalScale({size, size});
}

void SetSize(const ObjectRef& part, float size) { SetSize(part.Get(), size); }

TweenHandle PopIn(GameObject& box) {
    // Starts a fifth too large and settles to normal in half a second; SetSize also ends an
    // earlier pop still running.
    SetSize(&box, 1.2f);
    return Tweens::Scale(box, {1, 1}, 0.5f).SetRealTime();
}

void PlayClickSound() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->ButtonOnclick();
}

void StopMusic() {
    if (SoundManager* sounds = SoundManager::instance())
        if (sounds->musicSource) sounds->musicSource->Stop();
}

Animator* GateAnimator() {
    GameObject* canvas = GameObject::Find("NextSceneCanvas");
    Animator* gate = canvas ? canvas->GetComponentInChildren<Animator>() : nullptr;
    if (!gate) Log::Warning("<color=yellow>no gate (NextSceneCanvas) in this scene; changing scene without it</color>");
    return gate;
}

// Takes two seconds in all: a wait, "In" with the closing sound, a wait, then "Out" and load.
// Without a gate the waits and load still happen. load is taken by value so that it lives through
// the waits.
Routine GateTransition(std::function<void()> load) {
    Ref<Animator> gate(GateAnimator());  // persistent, but held weakly across the waits
    co_await WaitForSeconds(1);
    if (Animator* a = gate.Get()) a->SetTrigger("In");
    if (SoundManager* sounds = SoundManager::instance()) sounds->GateClose();
    co_await WaitForSeconds(1);
    if (Animator* a = gate.Get()) a->SetTrigger("Out");
    load();
}

}  // namespace holdout
