/*
 * Looks for a RectTransform first, so an object that has one gets its point without a camera, even
 * if it also sits in the world.
 */
#include "platform/ui/ScreenPoint.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

std::optional<Vec2> ScreenCentreOf(const GameObject& object) {
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->ScreenRect().centre();
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(object.transform().position());
}

}  // namespace holdout
