/*
 * Passes this component's own enabling and disabling on to the plate, if there is one.
 */
#include "scenekit/Backdrop.h"

#include "platform/core/GameObject.h"

namespace holdout {

void Backdrop::OnEnable() {
    if (GameObject* shown = plate.Get()) shown->SetActive(true);
}

void Backdrop::OnDisable() {
    if (GameObject* shown = plate.Get()) shown->SetActive(false);
}

}  // namespace holdout
