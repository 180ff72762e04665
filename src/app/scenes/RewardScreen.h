#pragma once
// The free-coins reward over every menu screen: a dimmed background and the screen where a gift
// box bursts into the counted coins. Both start hidden; the coin store shows them.

#include "platform/core/ObjectRef.h"

namespace holdout {

class Scene;

struct RewardScreen {
    ObjectRef rewardUI;  // carries the RewardUIController
    ObjectRef rewardUIBG;
};

RewardScreen BuildRewardScreen(Scene& scene);

}  // namespace holdout
