#include "level/NextSceneAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace holdout {

void NextSceneAnimation::Awake() {
    if (instance_ && instance_ != this) {
        gameObject().SetActive(false);  // never drawn over the running gate
        Destroy(gameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(gameObject());
    animconvert = gameObject().GetComponentInChildren<Animator>(true);
}

void NextSceneAnimation::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace holdout
