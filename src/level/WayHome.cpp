#include "level/WayHome.h"

#include "menus/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/MobileServices.h"

namespace holdout {
namespace {

Animator* GateAnimator() {
    GameObject* canvas = GameObject::Find("NextSceneCanvas");
    Animator* gate = canvas ? canvas->GetComponentInChildren<Animator>() : nullptr;
    if (!gate) Log::Warning("<color=yellow>no gate (NextSceneCanvas) in this scene; going home without it</color>");
    return gate;
}

}  // namespace

Routine WayHome(bool withAdvert) {
    Ref<Animator> gate(GateAnimator());  // persistent, but held weakly across the waits
    co_await WaitForSeconds(1);
    if (Animator* a = gate.Get()) a->SetTrigger("In");
    if (SoundManager* sounds = SoundManager::instance()) sounds->GateClose();
    co_await WaitForSeconds(1);
    if (Animator* a = gate.Get()) a->SetTrigger("Out");
    Engine::Current().scenes().LoadScene("GameMenu");
    if (withAdvert) MobileServices::Current().ShowInterstitial();
}

}  // namespace holdout
