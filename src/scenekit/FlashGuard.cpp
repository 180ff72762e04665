/*
 * Matches the object's sprite and image to the motion setting at each enabling, so a change made
 * meanwhile waits for the next.
 */
#include "scenekit/FlashGuard.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "scenekit/Accessibility.h"

namespace holdout {

void FlashGuard::OnEnable() {
    bool seen = !ReducedMotion();
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) sprite->SetEnabled(seen);
    if (auto* image = gameObject().GetComponent<Image>()) image->SetEnabled(seen);
}

}  // namespace holdout
