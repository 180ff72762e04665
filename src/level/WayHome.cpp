/*
 * Gives the gate transition its middle step: load the menu scene, then request the advertisement
 * if wanted.
 */
#include "level/WayHome.h"

#include "platform/core/Engine.h"
#include "platform/services/MobileServices.h"
#include "scenekit/SceneUi.h"

namespace holdout {

Routine WayHome(bool withAdvert) {
    return GateTransition([withAdvert] {
        Engine::Current().scenes().LoadScene("GameMenu");
        if (withAdvert) MobileServices::Current().ShowInterstitial();
    });
}

}  // namespace holdout
