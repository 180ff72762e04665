#include "level/NextSceneAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "scenekit/SoundManager.h"

namespace holdout {

void NextSceneAnimation::Awake() {
    if (Instance()) gameObject().SetActive(false);  // never drawn over the running gate
    SceneSingleton::Awake();
}

void NextSceneAnimation::InitInstance() {
    animconvert = gameObject().GetComponentInChildren<Animator>(true);
    if (!animconvert) return;
    animconvert->OnEvent("GateClosed", [] {});  // the way home plays the closing sound when it shuts the gate
    animconvert->OnEvent("GateOpened", [] {
        if (SoundManager* sounds = SoundManager::instance()) sounds->GateOpen();
    });
}

}  // namespace holdout
