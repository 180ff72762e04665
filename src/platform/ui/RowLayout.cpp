/*
 * Rewrites the children's positions on every LateUpdate; a skipped child does not advance `at`, so
 * the next one takes its slot.
 */
#include "platform/ui/RowLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

void RowLayout::LateUpdate() {
    Vec2 at = first;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (!object.activeSelf() || !rect) continue;
        rect->anchoredPosition = at;
        at.x += spacing;
    }
}

}  // namespace holdout
