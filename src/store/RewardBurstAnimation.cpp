/*
 * Claims the shared instance only when no living burst holds it, and looks up an animator at Start
 * only if the scene set none.
 */
#include "store/RewardBurstAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace holdout {

void RewardBurstAnimation::Awake() {
    if (!instance_.Alive()) instance_.Reset(this);
}

void RewardBurstAnimation::Start() {
    if (!BurstAnimator) BurstAnimator = gameObject().GetComponent<Animator>();
}

void RewardBurstAnimation::ShowStartAnimation() {
    if (Animator* animator = BurstAnimator.Get()) animator->SetTrigger("Running");
}

}  // namespace holdout
