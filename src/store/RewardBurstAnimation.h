#pragma once
// The burst of light behind a reward: the "Running" trigger of its animator.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Animator;

class RewardBurstAnimation final : public Component {
public:
    // The first burst created, while it lives.
    static RewardBurstAnimation* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;

    void ShowStartAnimation();

    Ref<Animator> BurstAnimator;  // the one on this object unless set

private:
    static inline Ref<RewardBurstAnimation> instance_;
};

}  // namespace holdout
