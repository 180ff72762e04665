#include "app/scenes/StoreServices.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "store/AllServicesControls.h"
#include "store/InAppPurchasing.h"

namespace holdout {

void CreateStoreServices(Scene& scene) {
    if (AllServicesControls::Instance()) return;
    GameObject& hub = scene.CreateObject("AllServicesControls");
    hub.AddComponent<AllServicesControls>();
    hub.AddComponent<InAppPurchasing>();
}

}  // namespace holdout
