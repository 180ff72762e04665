/*
 * Registers what rewarded videos pay for, then creates the one object that carries both store
 * components.
 */
#include "app/scenes/StoreServices.h"

#include "menus/SceneShopController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/AllServicesControls.h"
#include "store/InAppPurchasing.h"
#include "towers/RewardedAdGate.h"
#include "towers/ZeusWeapon.h"

namespace holdout {

void CreateStoreServices(Scene& scene) {
    // A living hub ends the call here, so neither the routes nor the components are set up twice.
    if (AllServicesControls::Instance()) return;
    // RouteReward is called on the class, so the routes can be in place before the hub exists.
    AllServicesControls::RouteReward(AllServicesControls::kUpgradeShopGems, SceneShopController::isWatchVideoAds,
                                     &SceneShopController::VideoAdsCallBack);
    AllServicesControls::RouteReward(AllServicesControls::kFreeLightning, ZeusWeapon::isClickRewardedAds,
                                     &RewardedAdGate::PayFreeStrike);
    GameObject& hub = scene.CreateObject("AllServicesControls");
    hub.AddComponent<AllServicesControls>();
    hub.AddComponent<InAppPurchasing>();
}

}  // namespace holdout
