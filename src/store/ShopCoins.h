#pragma once
// The coin store: six coin packs bought through the services hub, free coins for a rewarded
// advertisement (counted up on the reward screen), the balance and Back. The loadout screen
// opens it by showing it.

#include "common/SceneInstance.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class Label;

// instance(): the store screen that started last.
class ShopCoins final : public Component, public SceneInstance<ShopCoins> {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // "Money" with its thousands grouped ("1,234,567").
    void UpdateCoinTxt();
    // The free-coins reward once the advertisement was watched, on the reward screen.
    void onClickFreeCoinCallBack();
    // A free-coins reward: minRewardCoinValue to maxRewardCoinValue, down to a multiple of 5.
    int DrawFreeCoins() const;
    void ShowRewardUI(int reward);
    // Leaves the dimmed background while a count-up runs: the store behind stays out of reach.
    void HideRewardUI();

    // Scene data.
    Ref<Button> IAP1, IAP2, IAP3, IAP4, IAP5, IAP6;
    Ref<Button> IAPFreeCoins, BackBtn;
    ObjectRef panel_IAP;    // pops in each time the store is shown
    ObjectRef ShopCoinsObj;  // what Back hides
    Ref<Label> CoinTex;
    ObjectRef rewardUI;  // carries the RewardUIController
    ObjectRef rewardUIBG;
    int minRewardCoinValue = 20;
    int maxRewardCoinValue = 50;

    // 1 from the free-coins button until its advertisement is watched or skipped; outlives the
    // screen.
    static inline int isClickFreeCoins = 0;

private:
    void OnClickFreeCoins();
    void OnClickBack();
    void OnRewardUIClosed();

    int closedHandler_ = 0;  // id of OnRewardUIClosed on RewardUIClosed; 0 while not subscribed
};

}  // namespace holdout
