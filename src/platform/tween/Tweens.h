#pragma once
// The tweens game code asks for, on the running engine's TweenSystem.

#include "platform/tween/TweenHandle.h"
#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;

struct Tweens {
    // The UI anchored position (see Vec2Property::AnchoredPosition).
    static TweenHandle MoveAnchored(GameObject& object, Vec2 to, float seconds);
    static TweenHandle MoveLocal(GameObject& object, Vec2 to, float seconds);
    static TweenHandle Scale(GameObject& object, Vec2 to, float seconds);
    // Stops every tween of the object where it stands, without completion callbacks.
    static void Kill(GameObject& object);
};

}  // namespace holdout
