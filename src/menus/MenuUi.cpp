/*
 * Gives menu screens null-tolerant helpers for wiring clicks, showing and sizing parts, and
 * playing sounds, plus the timed gate change between scenes. The helpers keep no state: each looks
 * up its target when called and does nothing if it is gone. GateTransition finds the gate through
 * GateAnimator and finishes by calling the loader it was given.
 */
#include "menus/MenuUi.h"

#include "common/RequiredField.h"
#include "menus/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace holdout {
void WireClick(Component& owner, const Ref<Button>& button, std::string_view field, std::function<void()> handler) {
    if (Button* b = Require(owner, button, field)) b->onClick.Add(std::move(handler), Ref<Component>(owner));
}

// Takes no field name because a missing button is not reported.
void WireClick(Component& owner, const Ref<Button>& button, std::function<void()> handler) {
    if (Button* b = button.Get()) b->onClick.Add(std::move(handler), Ref<Component>(owner));
}

void ShowPart(const ObjectRef& part, bool shown) {
    if (GameObject* p = part.Get()) p->SetActive(shown);
}

void ShowPart(const Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}

void SizePart(const ObjectRef& part, float size) {
    GameObject* p = part.Get();
    if (!p) return;
    // A scale tween still running would overwrite the new size on its next step.
    Tweens::Kill(*p);
    p->transform().SetLocalScale({size, size});
}

void MenuClickSound() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->ButtonOnclick();
}

void StopMenuMusic() {
    if (SoundManager* sounds = SoundManager::instance())
        if (sounds->musicSource) sounds->musicSource->Stop();
}

Animator* GateAnimator() {
    GameObject* canvas = GameObject::Find("NextSceneCanvas");
    Animator* gate = canvas ? canvas->GetComponentInChildren<Animator>() : nullptr;
    if (!gate) Log::Warning("<color=yellow>no gate (NextSceneCanvas) in this scene; changing scene without it</color>");
    return gate;
}

// The loader is taken by value so the coroutine owns it across both waits.
Routine GateTransition(std::function<void()> load) {
    Ref<Animator> gate(GateAnimator());  // persistent, but held weakly across the waits
    co_await WaitForSeconds(1);
    if (Animator* a = gate.Get()) a->SetTrigger("In");
    if (SoundManager* sounds = SoundManager::instance()) sounds->GateClose();
    co_await WaitForSeconds(1);
    // The reference is read again after each wait, since the animator may have been destroyed
    // meanwhile.
    if (Animator* a = gate.Get()) a->SetTrigger("Out");
    // Runs with or without a gate, so a missing one does not block the scene change.
    load();
}

}  // namespace holdout
