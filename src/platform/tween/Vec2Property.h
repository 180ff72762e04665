#pragma once
// A two-component property of an object that tweens and animations can drive: how to read it
// and how to write it. The anchored position is the UI's; until a RectTransform exists it is
// the Transform's local position, and the front end installs its own accessor pair.

#include <functional>

#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;

struct Vec2Property {
    std::function<Vec2(GameObject&)> get;
    std::function<void(GameObject&, Vec2)> set;

    static Vec2Property LocalPosition();
    static Vec2Property LocalScale();
    static Vec2Property AnchoredPosition();
    // Replaces the anchored-position accessor for every later tween and clip; an empty
    // property puts the local-position default back.
    static void SetAnchoredPosition(Vec2Property property);
};

}  // namespace holdout
