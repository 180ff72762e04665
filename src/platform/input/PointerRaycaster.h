#pragma once
// Finds what lies under a screen point. The event system asks its raycasters in order (the UI
// first, then world colliders) and the first that finds something wins.

#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;

class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    // The topmost object under `screen`, or null.
    virtual GameObject* Raycast(Vec2 screen) = 0;
    // True for UI raycasters: their hits block the world below.
    virtual bool isUi() const = 0;
};

}  // namespace holdout
