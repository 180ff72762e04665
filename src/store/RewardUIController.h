#pragma once
// The reward screen of the free coins: a gift box shakes for two seconds and bursts, the reward
// counts up one coin a frame, is credited, and the screen closes itself two seconds later. While
// the count-up runs it can be neither closed nor started again.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Label;

class RewardUIController final : public Component {
public:
    static inline Event<> RewardUIOpened;
    static inline Event<> RewardUIClosed;

    void OnDisable() override;

    // Counts up and credits `value` coins; ignored while a count-up runs.
    void Reward(int value);
    // Ignored while a count-up runs.
    void Close();

    // Scene data.
    ObjectRef animatedGiftBox;
    ObjectRef congratsText, sunburst, reward, coinIcon;
    Ref<Label> rewardText;
    bool animateReward = true;  // the "Reward" trigger on the reward object's animator
    ObjectRef rewardUIBG;

    bool isRewarding = false;

private:
    Routine CountUp(int value);
    Routine ShakeGiftBox();
    Routine BurstGiftBox();
};

}  // namespace holdout
